# Tests of the admin preview screens.
zk_test(test_admin_preview SCREENS
    SOURCES screens/PreviewTest.cpp
    DEPENDS zk_admin_screens Qt6::Test)
zk_test(test_admin_email SCREENS
    SOURCES screens/EmailTest.cpp ../platform/net/ServidorSmtpTeste.h ../platform/net/ServidorSmtpTeste.cpp
    DEPENDS zk_admin_screens Qt6::Network Qt6::Test
    DATABASE)

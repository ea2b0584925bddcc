# Tests of the admin preview screens.
zk_test(test_admin_preview SCREENS
    SOURCES PreviewTest.cpp
    DEPENDS zk_admin Qt6::Test)
zk_test(test_admin_email SCREENS
    SOURCES EmailTest.cpp ../platform/net/ServidorSmtpTeste.h ../platform/net/ServidorSmtpTeste.cpp
    DEPENDS zk_admin Qt6::Network Qt6::Test
    DATABASE)

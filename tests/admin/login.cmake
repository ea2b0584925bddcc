# Tests of the login, the operators and their rights, and the colour models.
zk_test(test_admin_login SCREENS
    SOURCES screens/LoginTest.cpp ../platform/net/ServidorHttpTeste.h ../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_admin_screens Qt6::Network
    DATABASE)

# Tests of the login, the operators and their rights, and the colour models.
zk_test(test_admin_login SCREENS
    SOURCES screens/LoginTest.cpp
    DEPENDS zk_admin_screens
    DATABASE)

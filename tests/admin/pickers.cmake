zk_test(test_admin_pickers SCREENS
    SOURCES screens/PickersTest.cpp
    DEPENDS zk_admin_screens
    DATABASE)

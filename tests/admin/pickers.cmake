zk_test(test_admin_pickers SCREENS
    SOURCES PickersTest.cpp
    DEPENDS zk_admin
    DATABASE)

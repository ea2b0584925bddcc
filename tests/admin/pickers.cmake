zk_test(test_admin_pickers
    SOURCES PickersTest.cpp
    DEPENDS zk_admin
    DATABASE)

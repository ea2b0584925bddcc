# Several desks (processes) on one Firebird server.
zk_test(test_core_desks
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesksTest.cpp
    DEPENDS zk_core zk_employees
    DATABASE)

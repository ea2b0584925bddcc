# The dismissed employee's form.
zk_test(test_employees_demalt
    SOURCES DemAltTest.cpp
    DEPENDS zk_employees
    DATABASE)

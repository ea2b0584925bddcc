# The dismissed employee's form.
zk_test(test_employees_demalt
    SOURCES DemAltTest.cpp
    DEPENDS zk_employees
    DATABASE)
zk_test(test_employees_demalt_tela SCREENS
    SOURCES screens/EmpregadoDemAltTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)

# Tests of the employee registry.
zk_test(test_employees_regras SCREENS
    SOURCES EmpregadosTest.cpp
    DEPENDS zk_employees
    DATABASE)
zk_test(test_employees_tela SCREENS
    SOURCES EmpregadoCadTest.cpp
    DEPENDS zk_employees Qt6::Test
    DATABASE)

# The employee listings' rules.
zk_test(test_employees_listagem
    SOURCES ListagemEmpregadosTest.cpp
    DEPENDS zk_employees
    DATABASE)

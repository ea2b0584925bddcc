# Tests of the own company, staff and agenda screens.
zk_test(test_admin_funcionarios
    SOURCES FuncionarioCadTest.cpp EmpresaFixture.h
    DEPENDS zk_admin
    DATABASE)
zk_test(test_admin_empresa_agenda
    SOURCES EmpresaAgendaTest.cpp EmpresaFixture.h
    DEPENDS zk_admin
    DATABASE)

# Tests of the own company, staff and agenda screens.
zk_test(test_admin_funcionarios SCREENS
    SOURCES FuncionarioCadTest.cpp EmpresaFixture.h
    DEPENDS zk_admin
    DATABASE)
zk_test(test_admin_empresa_agenda SCREENS
    SOURCES EmpresaAgendaTest.cpp EmpresaFixture.h
    DEPENDS zk_admin
    DATABASE)

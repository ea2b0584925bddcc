# Tests of the own company, staff and agenda screens.
zk_test(test_admin_funcionarios SCREENS
    SOURCES screens/FuncionarioCadTest.cpp screens/EmpresaFixture.h
    DEPENDS zk_admin_screens
    DATABASE)
zk_test(test_admin_empresa_agenda SCREENS
    SOURCES screens/EmpresaAgendaTest.cpp screens/EmpresaFixture.h
    DEPENDS zk_admin_screens
    DATABASE)

# The employee listings' rules.
zk_test(test_employees_listagem
    SOURCES ListagemEmpregadosTest.cpp
    DEPENDS zk_employees
    DATABASE)
# The listings' pages from the rules: a QGuiApplication lays them out.
zk_test(test_employees_listagem_relatorios GUI
    SOURCES RelatoriosListagemTest.cpp
    DEPENDS zk_employees)
zk_test(test_employees_listagem_tela SCREENS
    SOURCES screens/EmpregadosCadImpTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
zk_test(test_employees_listagem_clientes_tela SCREENS
    SOURCES screens/EmpregadosCadImpCliTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
# The listings' employee filter panel.
zk_test(test_employees_filtro_tela SCREENS
    SOURCES screens/FiltroEmpregadosTest.cpp
    DEPENDS zk_employees_screens)

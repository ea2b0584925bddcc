zk_test(test_employees_regras
    SOURCES EmpregadosTest.cpp
    DEPENDS zk_employees zk_platform_grid
    DATABASE)
zk_test(test_employees_tela SCREENS
    SOURCES screens/EmpregadoCadTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
zk_test(test_employees_demissao
    SOURCES DemissaoTest.cpp
    DEPENDS zk_employees
    DATABASE)
zk_test(test_employees_demissao_telas SCREENS
    SOURCES screens/DemissaoTelasTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
zk_test(test_employees_lote
    SOURCES LoteEmpregadosTest.cpp
    DEPENDS zk_employees
    DATABASE)
zk_test(test_employees_lote_telas SCREENS
    SOURCES screens/LoteEmpregadosTelasTest.cpp
    DEPENDS zk_employees_screens Qt6::Test
    DATABASE)
# The dismissed list printed from the rules: a QGuiApplication paints it.
zk_test(test_employees_demitidos_relatorio GUI
    SOURCES RelatorioDemitidosTest.cpp
    DEPENDS zk_employees
    DATABASE)

# Tests of the risk agent catalogue's screens.
zk_test(test_catalogues_agentes_tela SCREENS
    SOURCES screens/AgentesCadTest.cpp screens/AgentesAjustesTest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)

zk_test(test_catalogues_medicos_tela SCREENS
    SOURCES screens/MedicosCadTest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)

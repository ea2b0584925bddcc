zk_test(test_catalogues_responsaveis_tela SCREENS
    SOURCES screens/CadResponsaveisTest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)

zk_test(test_catalogues_anamnese_tela SCREENS
    SOURCES screens/ConfiguraAnamneseTest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)

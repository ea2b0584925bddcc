# Tests of the formatting reports (paths relative to tests/pcmso).
zk_test(test_pcmso_relatorios_telas SCREENS
    SOURCES screens/RelatoriosFormatacaoTest.cpp screens/ListagemFormatacaoTest.cpp
        screens/ListagensFormatacaoTest.cpp screens/Referencia.h EscopoFixture.h
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)

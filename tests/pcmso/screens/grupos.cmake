# Tests of the grupos screens (paths relative to tests/pcmso).
zk_test(test_pcmso_grupos_telas SCREENS
    SOURCES screens/GruposTelaTest.cpp EscopoFixture.h
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)

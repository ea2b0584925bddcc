# Tests of the batch-run screens (paths relative to tests/pcmso).
zk_test(test_pcmso_lotes_telas SCREENS
    SOURCES screens/LotesTelaTest.cpp EscopoFixture.h
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)

# Tests of the batch runs over whole scopes.
zk_test(test_pcmso_lotes
    SOURCES EscopoFixture.h AjustePCMSOTest.cpp CompactacaoPCMSOTest.cpp ImportaPCMSOClienteTest.cpp GeracaoEscopoTest.cpp
    DEPENDS zk_pcmso
    DATABASE)

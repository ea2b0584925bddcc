# Tests of the batch runs over whole scopes.
zk_test(test_pcmso_lotes
    SOURCES EscopoFixture.h AjustePCMSOTest.cpp CompactacaoPCMSOTest.cpp ImportaPCMSOClienteTest.cpp
    DEPENDS zk_pcmso
    DATABASE)

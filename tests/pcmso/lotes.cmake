# Tests of the batch runs over whole scopes.
zk_test(test_pcmso_lotes
    SOURCES EscopoFixture.h AjustePCMSOTest.cpp CompactacaoPCMSOTest.cpp ImportaPCMSOClienteTest.cpp GeracaoEscopoTest.cpp RelatorioFormatacaoTest.cpp
    DEPENDS zk_pcmso
    DATABASE)
# Timings of the batch runs over a generated clinic: disabled tests, run by
# hand with --gtest_also_run_disabled_tests.
zk_test(bench_pcmso_lotes
    SOURCES LotesBenchmark.cpp
    DEPENDS zk_pcmso
    DATABASE)

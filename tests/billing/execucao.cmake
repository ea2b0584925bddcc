# Tests of the billing run: the exam passes, instalments and entries,
# totals and summaries, refusals and cancel.
zk_test(test_billing_execucao
    SOURCES FaturamentoFixture.h FaturamentoExamesTest.cpp FaturamentoServicosTest.cpp
        FaturamentoTotaisTest.cpp FaturamentoExecucaoTest.cpp
    DEPENDS zk_billing
    DATABASE)

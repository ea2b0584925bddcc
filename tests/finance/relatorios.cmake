# Tests of the finance reports (relative to tests/finance).
zk_test(test_finance_relatorios GUI
    SOURCES LancamentosTeste.h RelatoriosFinanceiroTest.cpp
    DEPENDS zk_finance
    DATABASE)
zk_test(test_finance_relatorios_contratos GUI
    SOURCES ReceberExamesTest.cpp
    DEPENDS zk_finance zk_contracts zk_pcmso
    DATABASE)

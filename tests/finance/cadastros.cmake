# Tests of the registers (relative to tests/finance).
zk_test(test_finance_cadastros
    SOURCES LancamentosTeste.h CadastrosFinanceiroTest.cpp HistoricosTest.cpp FornecedoresTest.cpp
    DEPENDS zk_finance
    DATABASE)
zk_test(test_finance_historicos_mesas
    SOURCES LancamentosTeste.h HistoricosMesasTest.cpp
    DEPENDS zk_finance
    DATABASE)

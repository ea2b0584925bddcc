# Tests of this area (relative to tests/finance).
zk_test(test_finance_caixa
    SOURCES LancamentosTeste.h CaixaTest.cpp
    DEPENDS zk_finance
    DATABASE)
zk_test(test_finance_lista_caixa GUI
    SOURCES LancamentosTeste.h ListaCaixaTest.cpp
    DEPENDS zk_finance
    DATABASE)

# Tests of this area (relative to tests/finance).
zk_test(test_finance_pagar
    SOURCES LancamentosTeste.h PagarTest.cpp
    DEPENDS zk_finance
    DATABASE)
zk_test(test_finance_impressao_pagar GUI
    SOURCES LancamentosTeste.h ImpressaoPagarTest.cpp
    DEPENDS zk_finance
    DATABASE)
zk_test(test_finance_pagar_mesas
    SOURCES LancamentosTeste.h PagarMesasTest.cpp
    DEPENDS zk_finance
    DATABASE)

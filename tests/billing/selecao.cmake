# Tests of the client selection, the screen's option rules and the price
# override.
zk_test(test_billing_selecao
    SOURCES RegrasTelaFaturamentoTest.cpp SelecaoClientesTest.cpp
    DEPENDS zk_billing)
zk_test(test_billing_valores
    SOURCES FaturamentoFixture.h ValoresAlteradosTest.cpp
    DEPENDS zk_billing
    DATABASE)

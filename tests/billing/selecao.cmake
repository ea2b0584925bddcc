# Tests of the client selection and the screen's option rules (no
# database), and of the price override and the listings.
zk_test(test_billing_selecao
    SOURCES RegrasTelaFaturamentoTest.cpp SelecaoClientesTest.cpp
    DEPENDS zk_billing)
zk_test(test_billing_valores
    SOURCES FaturamentoFixture.h ValoresAlteradosTest.cpp ListagensFaturamentoTest.cpp
    DEPENDS zk_billing
    DATABASE)
zk_test(test_billing_valores_mesas
    SOURCES ValoresAlteradosMesasTest.cpp
    DEPENDS zk_billing
    DATABASE)

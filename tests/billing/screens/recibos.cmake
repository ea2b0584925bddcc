# Tests of the receipt screen (paths relative to tests/billing).
zk_test(test_billing_telas_recibos SCREENS
    SOURCES screens/RecibosTelasTest.cpp
    DEPENDS zk_billing_screens Qt6::Test
    DATABASE)
zk_test(test_billing_telas_parte SCREENS
    SOURCES screens/FaturamentoParteTelaTest.cpp
    DEPENDS zk_billing_screens Qt6::Test
    DATABASE)

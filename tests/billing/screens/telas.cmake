# Tests of the billing screens (paths relative to tests/billing).
zk_test(test_billing_telas SCREENS
    SOURCES screens/FaturamentoTelasTest.cpp screens/RelatoriosListagensTest.cpp
    DEPENDS zk_billing_screens Qt6::Test
    DATABASE)

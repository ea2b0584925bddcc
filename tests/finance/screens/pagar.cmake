# Screen tests of the payables (relative to tests/finance).
zk_test(test_finance_telas_pagar SCREENS
    SOURCES screens/FormaPagamentoTest.cpp screens/PagarCadTest.cpp
    DEPENDS zk_finance_screens Qt6::Test
    DATABASE)

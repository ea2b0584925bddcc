# Screen tests of the cash book (relative to tests/finance).
zk_test(test_finance_telas_caixa SCREENS
    SOURCES screens/FluxoCaixaAltTest.cpp screens/FluxoCaixaCadTest.cpp
    DEPENDS zk_finance_screens Qt6::Test
    DATABASE)

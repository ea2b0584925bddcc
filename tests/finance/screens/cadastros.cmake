# Screen tests of the registers (relative to tests/finance).
zk_test(test_finance_telas_cadastros SCREENS
    SOURCES screens/HistoricoCadTest.cpp screens/FornecBancosCadTest.cpp
    DEPENDS zk_finance_screens Qt6::Test
    DATABASE)

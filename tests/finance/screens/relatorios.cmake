# Tests of the finance report screens (relative to tests/finance).
zk_test(test_finance_telas_relatorios SCREENS
    SOURCES screens/RelatoriosTelasTest.cpp
    DEPENDS zk_finance_screens zk_contracts Qt6::Test
    DATABASE)

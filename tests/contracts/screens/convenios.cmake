# Screen tests of this area (relative to tests/contracts).
zk_test(test_contracts_convenios_telas SCREENS
    SOURCES screens/ConvenioCadTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)
zk_test(test_contracts_pacientes_telas SCREENS
    SOURCES screens/PacienteCadTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)
zk_test(test_contracts_atendimentos_telas SCREENS
    SOURCES screens/ConveniosMovimentoTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)
zk_test(test_contracts_faturamento_convenios_telas SCREENS
    SOURCES screens/RelFaturamentoConvenioTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)

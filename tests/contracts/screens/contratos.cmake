# Screen tests of this area (relative to tests/contracts).
zk_test(test_contracts_contratos_telas SCREENS
    SOURCES screens/ContratoCadTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)
zk_test(test_contracts_servicos_contrato_telas SCREENS
    SOURCES screens/ContratosServTest.cpp
    DEPENDS zk_contracts_screens zk_admin
    DATABASE)

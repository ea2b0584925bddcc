# Screen tests of this area (relative to tests/contracts).
zk_test(test_contracts_contratos_telas SCREENS
    SOURCES screens/ContratoCadTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)

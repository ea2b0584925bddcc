# Tests of this area (relative to tests/contracts).
zk_test(test_contracts_contratos
    SOURCES ContratosTest.cpp ReceberTest.cpp
    DEPENDS zk_contracts
    DATABASE)

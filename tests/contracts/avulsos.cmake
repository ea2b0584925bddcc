# Tests of this area (relative to tests/contracts).
zk_test(test_contracts_avulsos
    SOURCES ClientesAvulsosTest.cpp
    DEPENDS zk_contracts
    DATABASE)

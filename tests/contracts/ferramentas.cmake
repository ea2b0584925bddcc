# Tests of this area (relative to tests/contracts).
zk_test(test_contracts_ferramentas
    SOURCES FerramentasTest.cpp
    DEPENDS zk_contracts
    DATABASE)

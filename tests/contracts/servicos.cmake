# Tests of this area (relative to tests/contracts).
zk_test(test_contracts_servicos
    SOURCES CadastroServicosTest.cpp
    DEPENDS zk_contracts
    DATABASE)

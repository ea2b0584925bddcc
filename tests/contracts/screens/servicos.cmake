# Screen tests of this area (relative to tests/contracts).
zk_test(test_contracts_servicos_telas SCREENS
    SOURCES screens/ServicosCadTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)

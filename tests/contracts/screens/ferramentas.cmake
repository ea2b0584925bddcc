# Screen tests of this area (relative to tests/contracts).
zk_test(test_contracts_ferramentas_telas SCREENS
    SOURCES screens/FerramentasTelasTest.cpp
    DEPENDS zk_contracts_screens
    DATABASE)

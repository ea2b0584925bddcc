# Screen tests of this area (relative to tests/contracts).
zk_test(test_contracts_avulsos_telas SCREENS
    SOURCES screens/ClientesAvulsosTelasTest.cpp
    DEPENDS zk_contracts_screens zk_employees_screens
    DATABASE)

# Tests of the client registry: the catalogue screens.
zk_test(test_clients_cadastros SCREENS
    SOURCES screens/CadastrosTest.cpp
    DEPENDS zk_clients_screens
    DATABASE)

# Tests of the client registry.
zk_test(test_clients_cadastros SCREENS
    SOURCES CadastrosTest.cpp
    DEPENDS zk_clients
    DATABASE)

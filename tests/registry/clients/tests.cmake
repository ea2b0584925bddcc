# Tests of the client registry.
zk_test(test_clients_cadastros
    SOURCES CadastrosTest.cpp
    DEPENDS zk_clients
    DATABASE)

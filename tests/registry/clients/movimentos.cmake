# Moves of employees between clients, the clean-up and the conversion: the rules.
zk_test(test_clients_movimentos
    SOURCES MoveEmpregadosTest.cpp LimpezaClientesTest.cpp MovimentosFixture.h
    DEPENDS zk_clients
    DATABASE)

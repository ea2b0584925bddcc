# Moves of employees between clients, the clean-up and the conversion: the rules.
zk_test(test_clients_movimentos
    SOURCES MoveEmpregadosTest.cpp LimpezaClientesTest.cpp MovimentosFixture.h
    DEPENDS zk_clients
    DATABASE)
zk_test(test_clients_movimentos_telas SCREENS
    SOURCES screens/MovimentosTelasTest.cpp
    DEPENDS zk_clients_screens
    DATABASE)

# Moves of employees between clients, the clean-up and the conversion: the rules.
zk_test(test_clients_movimentos
    SOURCES MoveEmpregadosTest.cpp LimpezaClientesTest.cpp MovimentosFixture.h
    DEPENDS zk_clients
    DATABASE)
zk_test(test_clients_movimentos_telas SCREENS
    SOURCES screens/MovimentosTelasTest.cpp
    DEPENDS zk_clients_screens
    DATABASE)
# The clinical rows of other subsystems that a move carries along.
zk_test(test_clients_movimentos_dados
    SOURCES MoveDadosClinicosTest.cpp MovimentosFixture.h
    DEPENDS zk_clients zk_medical_record zk_scheduling zk_billing
    DATABASE)

# Tests of the risk agent catalogue's rules and of the harmful-agent link.
zk_test(test_catalogues_agentes
    SOURCES AgentesRegrasTest.cpp AssociacaoNocivosTest.cpp
    DEPENDS zk_catalogues
    DATABASE)

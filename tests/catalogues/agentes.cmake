# Tests of the risk agent catalogue's rules.
zk_test(test_catalogues_agentes
    SOURCES AgentesRegrasTest.cpp
    DEPENDS zk_catalogues
    DATABASE)

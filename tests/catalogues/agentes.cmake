# Tests of the risk agent catalogue's rules, of the harmful-agent link and of
# the agent merge and clean-up.
zk_test(test_catalogues_agentes
    SOURCES AgentesRegrasTest.cpp AssociacaoNocivosTest.cpp AjustesAgentesTest.cpp
    DEPENDS zk_catalogues
    DATABASE)

# Tests of the escopo rules: the employee's group, the scope lists and the
# base years.
zk_test(test_pcmso_escopo
    SOURCES AnosBaseFixture.h EscopoPCMSOTest.cpp AnosBaseTest.cpp
    DEPENDS zk_pcmso
    DATABASE)
# The ready-to-print state switched at two desks (processes) on one Firebird
# server.
zk_test(test_pcmso_escopo_mesas
    SOURCES ProntoImpressaoMesasTest.cpp EscopoFixture.h
    DEPENDS zk_pcmso
    DATABASE)

# Tests of the grupos rules.
zk_test(test_pcmso_grupos
    SOURCES GruposPCMSOTest.cpp ExamesGrupoTest.cpp EscopoFixture.h
    DEPENDS zk_pcmso
    DATABASE)
# A group's lists edited at two desks (processes) on one Firebird server.
zk_test(test_pcmso_grupos_mesas
    SOURCES ListasGrupoMesasTest.cpp EscopoFixture.h
    DEPENDS zk_pcmso
    DATABASE)

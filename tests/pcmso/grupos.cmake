# Tests of the grupos rules.
zk_test(test_pcmso_grupos
    SOURCES GruposPCMSOTest.cpp ExamesGrupoTest.cpp EscopoFixture.h
    DEPENDS zk_pcmso
    DATABASE)

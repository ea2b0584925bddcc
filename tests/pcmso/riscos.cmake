# Tests of the riscos rules.
zk_test(test_pcmso_riscos
    SOURCES RiscosFixture.h RiscosFixture.cpp EscopoFixture.h RiscosGrupoTest.cpp NocivosGrupoTest.cpp RiscosPadraoTest.cpp
    DEPENDS zk_pcmso
    DATABASE)

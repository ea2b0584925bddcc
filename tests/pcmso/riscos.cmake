# Tests of the riscos rules.
zk_test(test_pcmso_riscos
    SOURCES GruposFixture.h GruposFixture.cpp RiscosGrupoTest.cpp NocivosGrupoTest.cpp RiscosPadraoTest.cpp
    DEPENDS zk_pcmso
    DATABASE)

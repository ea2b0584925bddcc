# Tests of the riscos screens (paths relative to tests/pcmso).
zk_test(test_pcmso_riscos_tela SCREENS
    SOURCES RiscosFixture.h RiscosFixture.cpp EscopoFixture.h screens/PaginaRiscosGrupoTest.cpp
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)
zk_test(test_pcmso_nocivos_tela SCREENS
    SOURCES RiscosFixture.h RiscosFixture.cpp EscopoFixture.h screens/PaginaNocivosGrupoTest.cpp
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)
zk_test(test_pcmso_riscos_padrao_tela SCREENS
    SOURCES RiscosFixture.h RiscosFixture.cpp EscopoFixture.h screens/RiscosPadraoTest.cpp
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)

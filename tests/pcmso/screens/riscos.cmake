# Tests of the riscos screens (paths relative to tests/pcmso).
zk_test(test_pcmso_riscos_tela SCREENS
    SOURCES GruposFixture.h GruposFixture.cpp screens/PaginaRiscosGrupoTest.cpp
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)
zk_test(test_pcmso_nocivos_tela SCREENS
    SOURCES GruposFixture.h GruposFixture.cpp screens/PaginaNocivosGrupoTest.cpp
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)
zk_test(test_pcmso_riscos_padrao_tela SCREENS
    SOURCES GruposFixture.h GruposFixture.cpp screens/RiscosPadraoTest.cpp
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)

# The event panel offscreen.
zk_test(test_esocial_painel_tela SCREENS
    SOURCES screens/PainelTelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario Qt6::Test
    DATABASE)
# The panel's repair tools offscreen.
zk_test(test_esocial_ferramentas_tela SCREENS
    SOURCES screens/FerramentasTelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario Qt6::Test
    DATABASE)

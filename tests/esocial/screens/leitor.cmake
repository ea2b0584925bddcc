# The XML reader opened from the event panel offscreen.
zk_test(test_esocial_leitor_tela SCREENS
    SOURCES screens/LeitorXMLTelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario Qt6::Test
    DATABASE)

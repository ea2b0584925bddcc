# The event panel's validation, client check and XML generation offscreen.
zk_test(test_esocial_xml_tela SCREENS
    SOURCES screens/PainelXMLTelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario Qt6::Test
    DATABASE)

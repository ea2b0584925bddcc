# The XML reader opened from the event panel offscreen.
zk_test(test_esocial_leitor_tela SCREENS
    SOURCES screens/LeitorXMLTelaTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario Qt6::Test
    DATABASE)
# The panel's protocol list and invoice: their rows from the event tables
# and the contract, and golden dumps of the prepared pages.
zk_test(test_esocial_relatorios_painel GUI
    SOURCES screens/RelatoriosPainelTest.cpp
    DEPENDS zk_esocial_screens zk_test_esocial_cenario
    DATABASE)

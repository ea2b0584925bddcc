# Tests of the core ui units.
zk_test(test_core_ui SCREENS
    SOURCES screens/UiTest.cpp screens/ContrasteCoresTest.cpp
    DEPENDS zk_core_screens
    DATABASE)

zk_test(test_core_senha SCREENS
    SOURCES screens/InputSenhaTest.cpp
    DEPENDS zk_core_screens)

# The core form builder's address block and city look-up.
zk_test(test_core_formulario SCREENS
    SOURCES
        screens/FormularioTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/../platform/net/ServidorHttpTeste.h
        ${CMAKE_CURRENT_SOURCE_DIR}/../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_core_screens Qt6::Network
    DATABASE)

# The picker pattern's keys.
zk_test(test_core_seletor SCREENS
    SOURCES screens/SeletorTest.cpp
    DEPENDS zk_core_screens)

# The QR code generator screen.
zk_test(test_core_gerador_qrcode SCREENS
    SOURCES screens/GeradorQRCodeTest.cpp
    DEPENDS zk_core_screens
    DATABASE)
zk_test(test_core_combo_clientes SCREENS
    SOURCES screens/ComboClientesTest.cpp
    DEPENDS zk_core_screens
    DATABASE)

# The text editor's entry over a database that refuses a write.
zk_test(test_core_editor_textos SCREENS
    SOURCES screens/EditorDeTextosFalhasTest.cpp
    DEPENDS zk_core_screens
    DATABASE)

# The one Enter/Esc key walk of the forms.
zk_test(test_core_navegacao_teclas SCREENS
    SOURCES screens/NavegacaoTeclasTest.cpp
    DEPENDS zk_core_screens)

# The option screens' binding table over the memorizer.
zk_test(test_core_tabela_opcoes SCREENS
    SOURCES screens/TabelaOpcoesTest.cpp
    DEPENDS zk_core_screens
    DATABASE)

# The typed openings of the opener registry.
zk_test(test_core_aberturas SCREENS
    SOURCES screens/AberturasTest.cpp
    DEPENDS zk_core_screens)

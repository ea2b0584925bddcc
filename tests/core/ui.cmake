# Tests of the core ui units and of the shell's start-up.
zk_test(test_core_ui SCREENS
    SOURCES screens/UiTest.cpp screens/ContrasteCoresTest.cpp
    DEPENDS zk_core_screens
    DATABASE)

zk_test(test_core_senha SCREENS
    SOURCES screens/InputSenhaTest.cpp
    DEPENDS zk_core_screens)

zk_test(test_shell_startup SCREENS
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shell/StartupTest.cpp
    DEPENDS zk_shell
    DATABASE)

zk_test(test_shell_principal SCREENS
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shell/PrincipalTest.cpp
    DEPENDS zk_shell
    DATABASE)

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

zk_test(test_shell_janelas SCREENS
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shell/JanelasPrincipalTest.cpp
    DEPENDS zk_shell
    DATABASE)

# The text editor's entry over a database that refuses a write.
zk_test(test_core_editor_textos SCREENS
    SOURCES screens/EditorDeTextosFalhasTest.cpp
    DEPENDS zk_core_screens
    DATABASE)

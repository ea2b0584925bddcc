# Tests of the parameters, backup, version check and spreadsheet import.
zk_test(test_admin_parametros
    SOURCES ParametrosTest.cpp ExamesPadraoTest.cpp ParametrosFixture.h
    DEPENDS zk_admin
    DATABASE)
zk_test(test_admin_backup
    SOURCES BackupTest.cpp
    DEPENDS zk_admin
    DATABASE)
zk_test(test_admin_versao
    SOURCES VersaoSistemaTest.cpp ../platform/net/ServidorHttpTeste.h ../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_admin Qt6::Network)
zk_test(test_admin_importacao
    SOURCES ImportacaoTest.cpp ImportacaoMedicoesTest.cpp
    DEPENDS zk_admin
    DATABASE)
zk_test(test_admin_parametros_tela SCREENS
    SOURCES screens/ParametrosTelaTest.cpp screens/ParametrosPaginasTest.cpp ParametrosFixture.h
    DEPENDS zk_admin_screens
    DATABASE)
# The layout previews printed from the rules: a QGuiApplication paints them.
zk_test(test_admin_layouts_preview GUI
    SOURCES LayoutsPreviewTest.cpp
    DEPENDS zk_admin)

# Tests of the backup and employee import screens.
zk_test(test_admin_manutencao_telas SCREENS
    SOURCES screens/ManutencaoTelasTest.cpp
    DEPENDS zk_admin_screens
    DATABASE)
zk_test(test_admin_importacao_avaliacoes SCREENS
    SOURCES screens/ImportacaoMedicoesTelaTest.cpp
    DEPENDS zk_admin_screens zk_platform_report
    DATABASE)

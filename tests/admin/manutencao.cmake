# Tests of the backup and employee import screens.
zk_test(test_admin_manutencao_telas SCREENS
    SOURCES screens/ManutencaoTelasTest.cpp
    DEPENDS zk_admin_screens
    DATABASE)

# Tests of the eSocial client groups.
zk_test(test_clients_grupoesocial SCREENS
    SOURCES screens/GrupoeSocialTest.cpp
    DEPENDS zk_clients_screens
    DATABASE)

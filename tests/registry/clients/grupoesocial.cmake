# Tests of the eSocial client groups.
zk_test(test_clients_grupoesocial
    SOURCES GrupoeSocialTest.cpp
    DEPENDS zk_clients
    DATABASE)

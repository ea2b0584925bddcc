# Sectors and functions: the rules, then the screens.
zk_test(test_clients_setores
    SOURCES SetoresRegrasTest.cpp SetoresFixture.h
    DEPENDS zk_clients
    DATABASE)
zk_test(test_clients_setores_telas SCREENS
    SOURCES screens/SetoresTelasTest.cpp SetoresFixture.h
    DEPENDS zk_clients_screens
    DATABASE)

# Tests of sectors, functions and cost centres.
zk_test(test_clients_setores SCREENS
    SOURCES SetoresRegrasTest.cpp SetoresTelasTest.cpp SetoresFixture.h
    DEPENDS zk_clients
    DATABASE)

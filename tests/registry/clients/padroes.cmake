# Sector instruments, standard catalogues, the occupation search and the
# sector listing's choice.
zk_test(test_clients_padroes
    SOURCES PadroesRegrasTest.cpp SetoresFixture.h
    DEPENDS zk_clients
    DATABASE)

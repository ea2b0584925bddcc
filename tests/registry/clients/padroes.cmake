# Sector instruments, standard catalogues, the occupation search and the
# sector listing's choice: the rules, then the screens.
zk_test(test_clients_padroes
    SOURCES PadroesRegrasTest.cpp SetoresFixture.h
    DEPENDS zk_clients
    DATABASE)
zk_test(test_clients_padroes_telas SCREENS
    SOURCES screens/PadroesTelasTest.cpp SetoresFixture.h
    DEPENDS zk_clients_screens
    DATABASE)
zk_test(test_clients_padroes_bench
    SOURCES PadroesBenchTest.cpp SetoresFixture.h
    DEPENDS zk_clients
    DATABASE)
set_tests_properties(test_clients_padroes_bench PROPERTIES RUN_SERIAL TRUE)
zk_test(test_clients_instrumentos_mesas
    SOURCES InstrumentosMesasTest.cpp
    DEPENDS zk_clients
    DATABASE)

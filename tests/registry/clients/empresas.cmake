# Client companies: the rules, then the screens.
zk_test(test_clients_empresas
    SOURCES
        EmpresasFixture.h
        EmpresasRegrasTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.h
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_clients Qt6::Network
    DATABASE)
zk_test(test_clients_empresas_tela SCREENS
    SOURCES
        EmpresasFixture.h
        screens/EmpresasTelaTest.cpp
        screens/ListaClientesTelaTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.h
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_clients_screens Qt6::Network
    DATABASE)
# Two desks saving clients with the same name at once, on a Firebird server.
zk_test(test_clients_empresas_mesas
    SOURCES ClientesMesasTest.cpp
    DEPENDS zk_clients
    DATABASE)

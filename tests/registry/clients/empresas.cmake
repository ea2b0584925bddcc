# Tests of the client companies.
zk_test(test_clients_empresas SCREENS
    SOURCES
        EmpresasFixture.h
        EmpresasRegrasTest.cpp
        EmpresasTelaTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.h
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_clients Qt6::Network
    DATABASE)

# Tests of the client registry: the catalogue screens.
zk_test(test_clients_cadastros SCREENS
    SOURCES
        screens/CadastrosTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.h
        ${CMAKE_CURRENT_LIST_DIR}/../../platform/net/ServidorHttpTeste.cpp
    DEPENDS zk_clients_screens Qt6::Network
    DATABASE)

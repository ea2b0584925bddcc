# Client listings and spreadsheets: the rules.
zk_test(test_clients_listagens
    SOURCES ListagemClientesTest.cpp
    DEPENDS zk_clients
    DATABASE)
include(${CMAKE_CURRENT_LIST_DIR}/screens/listagens.cmake)

# Client listings and spreadsheets: the rules.
zk_test(test_clients_listagens
    SOURCES ListagemClientesTest.cpp
    DEPENDS zk_clients
    DATABASE)
# The printed client listing from the rules: a QGuiApplication paints its
# pages.
zk_test(test_clients_listagens_relatorio GUI
    SOURCES RelatorioClientesTest.cpp
    DEPENDS zk_clients
    DATABASE)
include(${CMAKE_CURRENT_LIST_DIR}/screens/listagens.cmake)

# Client listings and spreadsheets: the screens.
zk_test(test_clients_listagens_tela SCREENS
    SOURCES screens/ListagensTelaTest.cpp
    DEPENDS zk_clients_screens zk_platform_spreadsheet
    DATABASE)

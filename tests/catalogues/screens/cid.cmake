zk_test(test_catalogues_cid_tela SCREENS
    SOURCES screens/CIDCadTest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)

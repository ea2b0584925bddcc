# Screen tests of this area (relative to tests/documents).
zk_test(test_documents_pgr_tela SCREENS
    SOURCES screens/PGRTelaTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)

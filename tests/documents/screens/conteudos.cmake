# Screen tests of the document contents (relative to tests/documents).
zk_test(test_documents_anexos_tela SCREENS
    SOURCES screens/AnexosCadTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)

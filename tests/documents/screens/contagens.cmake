# Screen tests of the head counts and the annual report (relative to tests/documents).
zk_test(test_documents_contagens_tela SCREENS
    SOURCES screens/ContagensTelaTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)

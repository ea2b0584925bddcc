# Tests of this area (relative to tests/documents).
zk_test(test_documents_assistente GUI
    SOURCES AssistenteTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_revisoes_setores GUI
    SOURCES RevisoesSetoresTest.cpp
    DEPENDS zk_documents
    DATABASE)

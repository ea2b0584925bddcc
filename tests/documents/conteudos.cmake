# Tests of the document contents (relative to tests/documents).
zk_test(test_documents_conteudos GUI
    SOURCES ConteudosTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_listas_cliente_mesas
    SOURCES ListasClienteMesasTest.cpp
    DEPENDS zk_documents
    DATABASE)

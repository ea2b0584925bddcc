# Tests of the head counts, the sizing and the annual report (relative to tests/documents).
zk_test(test_documents_contagens
    SOURCES ContagensTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_relatorio_anual GUI
    SOURCES RelatorioAnualTest.cpp
    DEPENDS zk_documents
    DATABASE)

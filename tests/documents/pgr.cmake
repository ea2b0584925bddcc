# Tests of the PGR documents (relative to tests/documents).
zk_test(test_documents_dados_pgr
    SOURCES DadosPGRTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_medicoes_pgr
    SOURCES MedicoesPGRTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_mapa_risco_pgr GUI
    SOURCES MapaRiscoPGRTest.cpp
    DEPENDS zk_documents)
zk_test(test_documents_impressao_pgr
    SOURCES ImpressaoPGRTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_variaveis_pgr
    SOURCES VariaveisPGRTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_bandas_pgr GUI
    SOURCES BandasPGRTest.cpp
    DEPENDS zk_documents)
zk_test(test_documents_documento_pgr GUI
    SOURCES DocumentoPGRTest.cpp
    DEPENDS zk_documents
    DATABASE)
zk_test(test_documents_pgr_impresso GUI
    SOURCES PGRImpressoTest.cpp
    DEPENDS zk_documents
    DATABASE)

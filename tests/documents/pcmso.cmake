# Tests of the PCMSO document (relative to tests/documents).
zk_test(test_documents_pcmso GUI
    SOURCES PreAnexosPCMSOTest.cpp EntregaDocumentoTest.cpp SubContratadaTest.cpp ChecagemPCMSOTest.cpp
        PeriodoPCMSOTest.cpp MatrizRiscosTest.cpp
        PaginasPCMSOTest.cpp DadosPCMSOTest.cpp
    DEPENDS zk_documents
    DATABASE)

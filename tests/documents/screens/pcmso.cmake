# Screen tests of the PCMSO print (relative to tests/documents).
zk_test(test_documents_impressao_pcmso_tela SCREENS
    SOURCES screens/ImpressaoPCMSOTelaTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_documento_pcmso_tela SCREENS
    SOURCES screens/DocumentoPCMSOTelaTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)

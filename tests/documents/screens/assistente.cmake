# Screen tests of the document assistant (relative to tests/documents).
zk_test(test_documents_assistente_tela SCREENS
    SOURCES screens/AssistenteTelaTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_revisao_setores_tela SCREENS
    SOURCES screens/RevisaoSetoresTelaTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_assistente_escolhas_tela SCREENS
    SOURCES screens/AssistenteEscolhasTelaTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)

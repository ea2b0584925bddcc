# Screen tests of the document contents (relative to tests/documents).
zk_test(test_documents_anexos_tela SCREENS
    SOURCES screens/AnexosCadTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_anexos_pdfs_tela SCREENS
    SOURCES screens/AnexosPDFsTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_anexos_selecao_tela SCREENS
    SOURCES screens/AnexosSelecaoTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_textos_tela SCREENS
    SOURCES screens/TextosCadTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_conteudos_assistente_tela SCREENS
    SOURCES screens/ConteudosAssistenteTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)

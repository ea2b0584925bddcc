# Screen tests of the action schedules (relative to tests/documents).
zk_test(test_documents_cronograma_tela SCREENS
    SOURCES screens/CronogramaCadTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)
zk_test(test_documents_cronograma_dialogos SCREENS
    SOURCES screens/CronogramaDialogosTest.cpp
    DEPENDS zk_documents_screens
    DATABASE)

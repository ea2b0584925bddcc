# Tests of the action schedules (relative to tests/documents).
zk_test(test_documents_cronogramas GUI
    SOURCES CronogramasTest.cpp
    DEPENDS zk_documents
    DATABASE)

# Tests of the table of contents and the PCMSO template (relative to tests/documents).
zk_test(test_documents_modelo_pcmso GUI
    SOURCES SumarioTest.cpp VariaveisPCMSOTest.cpp ModeloPCMSOTest.cpp ModeloPCMSOFixture.h
    DEPENDS zk_documents
    DATABASE)

# Tests of the audiometry's report variables (paths relative to tests/printing).
zk_test(test_printing_audiometria
    SOURCES VariaveisAudiometriaTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)

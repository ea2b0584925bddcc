# Tests of the audiometry's report variables (paths relative to tests/printing).
zk_test(test_printing_audiometria
    SOURCES VariaveisAudiometriaTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)
# The audiogram printout of a saved audiometry written to PDF by the rules: a
# QGuiApplication paints it.
zk_test(test_printing_audiogramas_pdf GUI
    SOURCES AudiogramasPdfTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)

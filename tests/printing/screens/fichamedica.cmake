# Tests of the record printouts: the header, the anamnesis record and the
# filled record (paths relative to tests/printing).
zk_test(test_printing_fichamedica SCREENS
    SOURCES screens/ImpressaoFichaMedicaTest.cpp screens/Referencia.h
        FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)

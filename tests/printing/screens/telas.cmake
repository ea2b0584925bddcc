# Tests of the screens of the printouts that send the employee elsewhere
# (paths relative to tests/printing).
zk_test(test_printing_encaminhamento_tela SCREENS
    SOURCES screens/TelasEncaminhamentoTest.cpp screens/Referencia.h FichaImpressaoFixture.h
        FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)

# Tests of the rules of the printouts that send the employee elsewhere
# (paths relative to tests/printing).
zk_test(test_printing_encaminhamento
    SOURCES EncaminhamentoTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)

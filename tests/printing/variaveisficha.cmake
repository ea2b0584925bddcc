# Tests of the record templates' report variables and the header choice
# (paths relative to tests/printing; pure, over contexts built in memory).
zk_test(test_printing_variaveisficha
    SOURCES VariaveisFichaTest.cpp EscolhaCabecalhoTest.cpp
    DEPENDS zk_printing)
zk_test(test_printing_variaveisficha_dados
    SOURCES VariaveisFichaDadosTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)

# Tests of the printing rules (paths relative to tests/printing): the record
# in words, the ASO lists, variables and installation variants (pure), the
# print context over a real database.
zk_test(test_printing_regras
    SOURCES TabelaTemporariaTest.cpp ListasAsoTest.cpp VariaveisAsoTest.cpp VariaveisComunsTest.cpp
        VariantesInstalacaoTest.cpp
        EscolhaModeloAsoTest.cpp DespachoImpressaoTest.cpp
    DEPENDS zk_printing)
zk_test(test_printing_contexto
    SOURCES ContextoImpressaoTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)

# Tests of the printing rules (paths relative to tests/printing): the record
# in words, the ASO lists, variables (pure), the
# print context over a real database.
zk_test(test_printing_regras
    SOURCES TabelaTemporariaTest.cpp ListasAsoTest.cpp VariaveisAsoTest.cpp VariaveisComunsTest.cpp
        EscolhaModeloAsoTest.cpp DespachoImpressaoTest.cpp
    DEPENDS zk_printing)
zk_test(test_printing_contexto
    SOURCES ContextoImpressaoTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing
    DATABASE)

# The numbered forms and certificates of the print run over a saved record
# (paths relative to tests/printing).
zk_test(test_printing_numerados_tela SCREENS
    SOURCES screens/FormulariosFichaTest.cpp screens/Referencia.h FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)

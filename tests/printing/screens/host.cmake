# Tests of the report host and its templates (paths relative to tests/printing).
zk_test(test_printing_host SCREENS
    SOURCES screens/HostFichaTest.cpp screens/CatalogoModelosTest.cpp screens/Referencia.h
        FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)
zk_test(test_printing_despacho SCREENS
    SOURCES screens/DespachoFichaTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)
zk_test(test_printing_audiometria_despacho SCREENS
    SOURCES screens/AudiometriaImpressaoTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)

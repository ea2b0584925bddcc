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
# The record editor's print road: save, print selection, template.
zk_test(test_printing_editor SCREENS
    SOURCES screens/EditorImpressaoTest.cpp FichaImpressaoFixture.h FichaImpressaoFixture.cpp
    DEPENDS zk_printing_screens zk_medical_record_screens Qt6::Test
    DATABASE)

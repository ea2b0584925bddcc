# Tests of the screens of the forms printed without a saved record (paths
# relative to tests/printing).
zk_test(test_printing_formularios_tela SCREENS
    SOURCES screens/FormulariosTelasTest.cpp screens/RelAnamneseTest.cpp screens/RelFichaMedicaPreenchidaTest.cpp screens/Referencia.h
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)

# Tests of the ASO printed ahead of the exam's screens (paths relative to tests/printing).
zk_test(test_printing_asoexterno_tela SCREENS
    SOURCES screens/RelAsoExternoTest.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)
zk_test(test_printing_asopreenchido_tela SCREENS
    SOURCES screens/RelAsoPreenchidoSelecaoTest.cpp
    DEPENDS zk_printing_screens Qt6::Test
    DATABASE)

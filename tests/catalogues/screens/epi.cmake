# Screen tests of the protective equipment, sources, instruments and printouts.
zk_test(test_catalogues_epi_telas SCREENS
    SOURCES screens/EPICadTest.cpp screens/RelatoriosEPITest.cpp
    DEPENDS zk_catalogues_screens Qt6::Test
    DATABASE)

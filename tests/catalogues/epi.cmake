# Tests of the protective equipment, sources, instruments and printouts.
zk_test(test_catalogues_epi
    SOURCES EPIRegrasTest.cpp
    DEPENDS zk_catalogues
    DATABASE)

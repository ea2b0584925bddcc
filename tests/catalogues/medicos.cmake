# Tests of the professionals registry.
zk_test(test_catalogues_medicos
    SOURCES MedicosRegrasTest.cpp
    DEPENDS zk_catalogues
    DATABASE)

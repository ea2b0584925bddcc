# Tests of the audiometry, its blank sheet and the hearing-loss declaration.
zk_test(test_medical_record_audiometria
    SOURCES AudiometriaTest.cpp PerdaAuditivaTest.cpp
    DEPENDS zk_medical_record
    DATABASE)

# Tests of the result of one exam row.
zk_test(test_medical_record_resultados
    SOURCES ResultadoExamesTest.cpp
    DEPENDS zk_medical_record
    DATABASE)

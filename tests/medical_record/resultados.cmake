# Tests of the result of one exam row.
zk_test(test_medical_record_resultados
    SOURCES ResultadoExamesTest.cpp
    DEPENDS zk_medical_record
    DATABASE)
zk_test(test_medical_record_resultados_telas SCREENS
    SOURCES screens/ResultadoExamesTelasTest.cpp
    DEPENDS zk_medical_record_screens Qt6::Test
    DATABASE)

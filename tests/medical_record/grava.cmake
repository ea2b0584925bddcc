# Tests of the record save over a real database.
zk_test(test_medical_record_grava
    SOURCES GravacaoFichaTest.cpp Retrato.h
    DEPENDS zk_medical_record
    DATABASE)

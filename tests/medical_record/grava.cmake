# Tests of the record save over a real database.
zk_test(test_medical_record_grava
    SOURCES GravacaoFichaTest.cpp Retrato.h
    DEPENDS zk_medical_record
    DATABASE)
# The record save at several desks (processes) on one Firebird server.
zk_test(test_medical_record_grava_mesas
    SOURCES GravacaoFichaMesasTest.cpp
    DEPENDS zk_medical_record
    DATABASE)

# Tests of the editor's bulk actions on a record's exams.
zk_test(test_medical_record_lote
    SOURCES ExamesLoteTest.cpp
    DEPENDS zk_medical_record
    DATABASE)
zk_test(test_medical_record_solicitacao
    SOURCES SolicitacaoExamesTest.cpp
    DEPENDS zk_medical_record
    DATABASE)
zk_test(test_medical_record_solicitacao_telas SCREENS
    SOURCES screens/SolicitacaoExamesTelasTest.cpp
    DEPENDS zk_medical_record_screens Qt6::Test
    DATABASE)

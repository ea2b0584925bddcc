# Tests of the record editor's rules: the pure decisions, and the open record
# over a real database.
zk_test(test_medical_record_editor
    SOURCES EditorFichaTest.cpp ExamesEscopoTest.cpp
    DEPENDS zk_medical_record)
zk_test(test_medical_record_ficha_aberta
    SOURCES OpenRecordTest.cpp ExamesFichaTest.cpp Retrato.h
    DEPENDS zk_medical_record
    DATABASE)
zk_test(test_medical_record_editor_tela SCREENS
    SOURCES screens/FichaMedicaCadTelaTest.cpp Retrato.h
    DEPENDS zk_medical_record_screens zk_billing_screens Qt6::Test
    DATABASE)
zk_test(test_medical_record_editor_exames_tela SCREENS
    SOURCES screens/FichaMedicaCadExamesTelaTest.cpp
    DEPENDS zk_medical_record_screens zk_billing_screens Qt6::Test
    DATABASE)

# Tests of closing records in one step, in batch and automatically, over a
# real database.
zk_test(test_medical_record_baixa
    SOURCES BaixaFichasTest.cpp
    DEPENDS zk_medical_record
    DATABASE)
zk_test(test_medical_record_baixa_telas SCREENS
    SOURCES screens/BaixaFichasTelasTest.cpp
    DEPENDS zk_medical_record_screens Qt6::Test
    DATABASE)
zk_test(test_medical_record_baixa_editor
    SOURCES BaixaEditorTest.cpp
    DEPENDS zk_medical_record
    DATABASE)

# Tests of the audiometry, its blank sheet and the hearing-loss declaration.
zk_test(test_medical_record_audiometria
    SOURCES AudiometriaTest.cpp PerdaAuditivaTest.cpp
    DEPENDS zk_medical_record
    DATABASE)
zk_test(test_medical_record_audiometria_telas SCREENS
    SOURCES screens/AudiometriaTelasTest.cpp
    DEPENDS zk_medical_record_screens Qt6::Test
    DATABASE)
# The blank sheet printed from the rules: a QGuiApplication paints it.
zk_test(test_medical_record_audiometria_relatorio GUI
    SOURCES FichaAudiometriaRelatorioTest.cpp
    DEPENDS zk_medical_record)

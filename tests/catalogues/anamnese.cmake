# Tests of the anamnesis questions.
zk_test(test_catalogues_anamnese
    SOURCES AnamneseRegrasTest.cpp
    DEPENDS zk_catalogues
    DATABASE)

# Tests of this area (relative to tests/exam_reports).
# The next-periodic selection, its complementary listing and the
# complementary-exam programming, over a real database.
zk_test(test_exam_reports_proximo
    SOURCES ProximoPeriodicoFixture.h ProximoPeriodicoSelecaoTest.cpp ProximoPeriodicoListagemTest.cpp
        ProgExCompSelecaoTest.cpp
    DEPENDS zk_exam_reports
    DATABASE)

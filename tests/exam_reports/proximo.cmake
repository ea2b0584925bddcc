# Tests of this area (relative to tests/exam_reports).
# The next-periodic selection, its complementary listing and the
# complementary-exam programming, over a real database.
zk_test(test_exam_reports_proximo
    SOURCES ProximoPeriodicoFixture.h ProximoPeriodicoSelecaoTest.cpp ProximoPeriodicoListagemTest.cpp
        ProgExCompSelecaoTest.cpp
    DEPENDS zk_exam_reports
    DATABASE)
# Their printed outputs against golden dumps.
zk_test(test_exam_reports_proximo_relatorios GUI
    SOURCES ProximoPeriodicoFixture.h ProximoPeriodicoRelatoriosTest.cpp
    DEPENDS zk_exam_reports
    DATABASE)

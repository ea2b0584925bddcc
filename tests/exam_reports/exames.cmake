# Tests of this area (relative to tests/exam_reports).
# The reports of exams performed and requested, over the database; the
# reports are built and dumped (a QGuiApplication lays them out).
zk_test(test_exam_reports_realizados GUI
    SOURCES RelExamesRealizadosTest.cpp RelExamesRealizadosComplTest.cpp RelExamesPendentesTest.cpp
        RelGerenciamentoTest.cpp RelDocumentosEntreguesTest.cpp
        RelEstExamesTest.cpp
    DEPENDS zk_exam_reports
    DATABASE)

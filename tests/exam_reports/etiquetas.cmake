# Tests of this area (relative to tests/exam_reports).
zk_test(test_exam_reports_etiquetas GUI
    SOURCES RelEtiquetasTest.cpp
    DEPENDS zk_exam_reports
    DATABASE)

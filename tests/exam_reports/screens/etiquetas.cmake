# Tests of this area's screens (relative to tests/exam_reports).
zk_test(test_exam_reports_screens_etiquetas SCREENS
    SOURCES screens/RelEtiquetasTelaTest.cpp
    DEPENDS zk_exam_reports_screens
    DATABASE)

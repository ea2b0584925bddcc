# Screen tests of this area (relative to tests/exam_reports).
zk_test(test_exam_reports_realizados_telas SCREENS
    SOURCES screens/RelatoriosExamesTelasTest.cpp
    DEPENDS zk_exam_reports_screens Qt6::Test
    DATABASE)

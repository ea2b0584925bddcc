# Screen tests of this area (relative to tests/exam_reports).
# The next-periodic and programming screens offscreen.
zk_test(test_exam_reports_proximo_telas SCREENS
    SOURCES ProximoPeriodicoFixture.h screens/ProximoPeriodicoTelaTest.cpp
    DEPENDS zk_exam_reports_screens
    DATABASE)

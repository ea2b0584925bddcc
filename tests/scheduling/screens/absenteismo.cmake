# The absenteeism screens offscreen.
zk_test(test_scheduling_absenteismo_telas SCREENS
    SOURCES AbsenteismoFixture.h screens/AbsenteismoTelasTest.cpp
    DEPENDS zk_scheduling_screens Qt6::Test
    DATABASE)

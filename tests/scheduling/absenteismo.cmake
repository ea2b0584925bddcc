# The absenteeism rules: records, returns, lookup tables, the listing and
# the work-accident index over a real database.
zk_test(test_scheduling_absenteismo
    SOURCES AbsenteismoFixture.h AbsenteismoTest.cpp IndiceAbsenteismoTest.cpp
    DEPENDS zk_scheduling
    DATABASE)

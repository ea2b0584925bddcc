# The agenda's screens offscreen: the day grid, the entry, the two-week view,
# the lookup and the book's report.
zk_test(test_scheduling_agenda_telas SCREENS
    SOURCES AgendaFixture.h screens/AgendaTelasTest.cpp
    DEPENDS zk_scheduling_screens Qt6::Test
    DATABASE)

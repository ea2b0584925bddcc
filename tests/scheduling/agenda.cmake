# The agenda's rules: slots as tables (pure), the appointments over a real
# database, the lock check against another desk on a server.
zk_test(test_scheduling_agenda
    SOURCES AgendaFixture.h AgendaTest.cpp AgendamentosTest.cpp
    DEPENDS zk_scheduling
    DATABASE)
zk_test(test_scheduling_travamento
    SOURCES AgendaFixture.h TravamentoTest.cpp
    DEPENDS zk_scheduling
    DATABASE)

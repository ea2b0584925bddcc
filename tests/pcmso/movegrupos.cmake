# Tests of the PCMSO step of the moves of employees between clients.
zk_test(test_pcmso_move_grupos
    SOURCES MoveGruposTest.cpp EscopoFixture.h
    DEPENDS zk_pcmso
    DATABASE)

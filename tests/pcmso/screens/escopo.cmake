# Tests of the escopo screens (paths relative to tests/pcmso).
zk_test(test_pcmso_escopo_tela SCREENS
    SOURCES AnosBaseFixture.h screens/EscopoPCMSOTelaTest.cpp
    DEPENDS zk_pcmso_screens Qt6::Test
    DATABASE)

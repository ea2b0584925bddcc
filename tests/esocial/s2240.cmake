# The S-2240 builders, responsibles and update sequences.
zk_test(test_esocial_s2240
    SOURCES GeraS2240Test.cpp RespRegAmbTest.cpp Sequencias2240Test.cpp AgenteS2240Test.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)
zk_test(test_esocial_s2240_mesas
    SOURCES Sequencias2240MesasTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)

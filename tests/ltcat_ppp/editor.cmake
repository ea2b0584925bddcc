# Tests of the LTCAT data and editor rules (relative to tests/ltcat_ppp).
zk_test(test_ltcat_ppp_ltcat
    SOURCES LtcatTest.cpp AnexoIVTest.cpp AgentesLtcat.h
    DEPENDS zk_ltcat_ppp
    DATABASE)
zk_test(test_ltcat_ppp_importacao
    SOURCES ImportacaoTest.cpp AgentesLtcat.h ../pgr/RevisoesPGR.h
    DEPENDS zk_ltcat_ppp zk_pcmso zk_pgr
    DATABASE)
zk_test(test_ltcat_ppp_repeticao
    SOURCES RepeticaoTest.cpp AgentesLtcat.h
    DEPENDS zk_ltcat_ppp zk_pcmso
    DATABASE)
zk_test(test_ltcat_ppp_ltcat_mesas
    SOURCES LtcatMesasTest.cpp AgentesLtcat.h
    DEPENDS zk_ltcat_ppp
    DATABASE)

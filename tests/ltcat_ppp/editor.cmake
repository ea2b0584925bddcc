# Tests of the LTCAT data and editor rules (relative to tests/ltcat_ppp).
zk_test(test_ltcat_ppp_ltcat
    SOURCES LtcatTest.cpp AnexoIVTest.cpp
    DEPENDS zk_ltcat_ppp
    DATABASE)
zk_test(test_ltcat_ppp_importacao
    SOURCES ImportacaoTest.cpp ../pgr/RevisoesPGR.h
    DEPENDS zk_ltcat_ppp zk_pcmso zk_pgr
    DATABASE)
zk_test(test_ltcat_ppp_repeticao
    SOURCES RepeticaoTest.cpp
    DEPENDS zk_ltcat_ppp zk_pcmso
    DATABASE)

# Tests of the LTCAT report's composed texts and rows (relative to tests/ltcat_ppp).
zk_test(test_ltcat_ppp_conclusao
    SOURCES ConclusaoTest.cpp AgentesLtcat.h
    DEPENDS zk_ltcat_ppp
    DATABASE)
zk_test(test_ltcat_ppp_assistente
    SOURCES AssistenteTest.cpp
    DEPENDS zk_ltcat_ppp
    DATABASE)
zk_test(test_ltcat_ppp_ppp
    SOURCES PppTest.cpp AgentesLtcat.h
    DEPENDS zk_ltcat_ppp zk_esocial zk_employees
    DATABASE)
zk_test(test_ltcat_ppp_relatorio GUI
    SOURCES RelatorioTest.cpp AgentesLtcat.h
    DEPENDS zk_ltcat_ppp
    DATABASE)
zk_test(test_ltcat_ppp_relatorio_ppp GUI
    SOURCES RelatorioPppTest.cpp AgentesLtcat.h
    DEPENDS zk_ltcat_ppp
    DATABASE)

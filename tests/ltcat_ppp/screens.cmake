# Tests of the LTCAT screens (relative to tests/ltcat_ppp).
zk_test(test_ltcat_ppp_editor_tela SCREENS
    SOURCES screens/EditorTelaTest.cpp AgentesLtcat.h
    DEPENDS zk_shell Qt6::Test
    DATABASE)
zk_test(test_ltcat_ppp_assistente_tela SCREENS
    SOURCES screens/AssistenteTelaTest.cpp
    DEPENDS zk_shell Qt6::Test
    DATABASE)
zk_test(test_ltcat_ppp_ppp_tela SCREENS
    SOURCES screens/PppTelaTest.cpp
    DEPENDS zk_shell Qt6::Test
    DATABASE)

# The event panel's rules: lists, ticks, configuration and folders.
zk_test(test_esocial_painel
    SOURCES PainelESocialTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)
# The repair tools: restart, exclusion, signed XML, brackets.
zk_test(test_esocial_ferramentas
    SOURCES FerramentasEventosTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)
# The manual correction of an event's id and receipt.
zk_test(test_esocial_correcao
    SOURCES CorrecaoNrEventoTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)

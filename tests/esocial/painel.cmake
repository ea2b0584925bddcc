# The event panel's rules: lists, ticks, configuration and folders.
zk_test(test_esocial_painel
    SOURCES PainelESocialTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)

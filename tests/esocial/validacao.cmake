# The event validators.
zk_test(test_esocial_validacao
    SOURCES ValidaESocialTest.cpp
    DEPENDS zk_esocial zk_test_esocial_cenario
    DATABASE)

# "Validar Dados", the client's check and "Gerar XML" (with the engine).
zk_test(test_esocial_xml
    SOURCES ValidacaoEventosTest.cpp GeracaoXMLTest.cpp
    DEPENDS zk_esocial zk_esocial_engine zk_test_esocial_cenario
    DATABASE)

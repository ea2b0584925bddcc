# "Validar Dados", the client's check and "Gerar XML": the verdicts of the
# ticked events, the TX2 texts from the templates and the stored event XML.
list(APPEND ZK_ESOCIAL_XML_SOURCES
    ValidacaoEventos.h ValidacaoEventos.cpp
    GeracaoXML.h GeracaoXML.cpp)

# The event panel's validation, client check and XML generation.
list(APPEND ZK_ESOCIAL_SCREENS_XML_SOURCES eSocialPainelXML.cpp)

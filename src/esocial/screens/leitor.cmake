# The XML reader and the panel's reader items and report buttons.
list(APPEND ZK_ESOCIAL_SCREENS_PAINEL_SOURCES LeitorXML.h LeitorXML.cpp eSocialPainelRelatorios.h
    eSocialPainelRelatorios.cpp painel_relatorios.qrc)

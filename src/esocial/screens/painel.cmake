# The event panel: clients, event lists, selection, configuration, generation.
list(APPEND ZK_ESOCIAL_SCREENS_PAINEL_SOURCES eSocialPainel.h eSocialPainel.cpp eSocialPainelModelo.h
    eSocialPainelTela.cpp eSocialPainelFerramentas.cpp eSocialAtualizaNrEventoNrRecibo.h
    eSocialAtualizaNrEventoNrRecibo.cpp)

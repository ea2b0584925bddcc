# The event panel's rules: the lists and their filters, the ticks and the
# selection groups, the engine configuration and the XML folders.
list(APPEND ZK_ESOCIAL_PAINEL_SOURCES PainelESocial.h PainelESocial.cpp)
# The repair tools over the event rows: restart, exclusion, brackets.
list(APPEND ZK_ESOCIAL_PAINEL_SOURCES FerramentasEventos.h FerramentasEventos.cpp)

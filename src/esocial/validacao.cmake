# The checks of the four events' source data.
list(APPEND ZK_ESOCIAL_VALIDACAO_SOURCES ValidaESocial.h ValidaESocial.cpp)

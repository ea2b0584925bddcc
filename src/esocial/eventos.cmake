# Event records: the shared state texts, the row writes, the clean-up, the
# data module's queries and the services lent to earlier subsystems.
list(APPEND ZK_ESOCIAL_EVENTOS_SOURCES
    EventosESocial.h EventosESocial.cpp
    DMeSocial.h DMeSocial.cpp
    ServicosESocial.h ServicosESocial.cpp)

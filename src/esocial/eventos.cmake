# Event records: the shared state texts, the row writes, the clean-up, the
# data module's queries, the services lent to earlier subsystems and the
# shared reads of the client, employee, professionals, sectors and functions.
list(APPEND ZK_ESOCIAL_EVENTOS_SOURCES
    EventosESocial.h EventosESocial.cpp
    DMeSocial.h DMeSocial.cpp
    ServicosESocial.h ServicosESocial.cpp
    LeiturasESocial.h LeiturasESocial.cpp)

# Client listings and the client and employee spreadsheets (relative to
# src/registry/clients/screens).
set(ZK_CLIENTS_SCREENS_LISTAGENS_SOURCES
    ClientesTipoImp.h ClientesTipoImp.cpp
    PlanilhasClientes.h PlanilhasClientes.cpp
    TelasListagens.h TelasListagens.cpp
)

# Client companies (relative to src/registry/clients/screens).
set(ZK_CLIENTS_SCREENS_EMPRESAS_SOURCES
    ClienteCad.h ClienteCad.cpp
    ConsultaCNPJTela.h ConsultaCNPJTela.cpp
    ListaEmpresas.h ListaEmpresas.cpp
    ParceirasCad.h ParceirasCad.cpp
    ParceirasContratos.h ParceirasContratos.cpp
    TelasEmpresas.h TelasEmpresas.cpp
)

# The catalogue screens and their openers (relative to src/registry/clients/screens).
set(ZK_CLIENTS_SCREENS_SOURCES
    CNAECad.h CNAECad.cpp
    SetorEconomicoCad.h SetorEconomicoCad.cpp
    HoldingsCad.h HoldingsCad.cpp
    ClientesPorGrupo.h ClientesPorGrupo.cpp
    RepresentanteCad.h RepresentanteCad.cpp
    CidadesCad.h CidadesCad.cpp
    TelasClientes.h TelasClientes.cpp
)

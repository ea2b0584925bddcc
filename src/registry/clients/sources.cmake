# The client registry's units (relative to src/registry/clients).
set(ZK_CLIENTS_SOURCES
    DireitosClientes.h DireitosClientes.cpp
    CadastrosClientes.h CadastrosClientes.cpp
    CNAECad.h CNAECad.cpp
    SetorEconomicoCad.h SetorEconomicoCad.cpp
    HoldingsCad.h HoldingsCad.cpp
    RepresentanteCad.h RepresentanteCad.cpp
    CidadesCad.h CidadesCad.cpp
    TelasClientes.h TelasClientes.cpp
)

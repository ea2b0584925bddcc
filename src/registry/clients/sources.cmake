# The client rights and the catalogues' rules (relative to src/registry/clients).
set(ZK_CLIENTS_SOURCES
    DireitosClientes.h DireitosClientes.cpp
    CadastrosClientes.h CadastrosClientes.cpp
    CoordenadorPCMSO.h CoordenadorPCMSO.cpp
)

# Moving employees between clients and the batch clean-ups (relative to
# src/registry/clients).
set(ZK_CLIENTS_MOVIMENTOS_SOURCES
    MoveEmpregados.h MoveEmpregados.cpp
    LimpezaClientes.h LimpezaClientes.cpp
)

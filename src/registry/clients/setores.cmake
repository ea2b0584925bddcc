# Client sectors, functions and cost centres (relative to src/registry/clients).
set(ZK_CLIENTS_SETORES_SOURCES
    SetoresFuncoesRegras.h SetoresFuncoesRegras.cpp
)

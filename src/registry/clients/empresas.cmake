# Client companies (relative to src/registry/clients).
set(ZK_CLIENTS_EMPRESAS_SOURCES
)

# The registry search (relative to src/core); its screen base is in
# screens/registry.cmake.
set(ZK_CORE_REGISTRY_SOURCES
    RegistryPesquisa.h RegistryPesquisa.cpp
)

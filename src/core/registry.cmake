# The registry-screen pattern (relative to src/core).
set(ZK_CORE_REGISTRY_SOURCES
    RegistryPesquisa.h RegistryPesquisa.cpp
    RegistryScreen.h RegistryScreen.cpp RegistryScreen.ui
)

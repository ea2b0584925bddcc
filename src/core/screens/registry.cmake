# The registry-screen pattern (relative to src/core/screens).
set(ZK_CORE_SCREENS_REGISTRY_SOURCES
    RegistryScreen.h RegistryScreen.cpp RegistryScreen.ui
)

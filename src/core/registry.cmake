# The registry-screen pattern (relative to src/core).
set(ZK_CORE_REGISTRY_SOURCES
)

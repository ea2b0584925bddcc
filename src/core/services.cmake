# Shared database services (relative to src/core).
set(ZK_CORE_SERVICE_SOURCES
)

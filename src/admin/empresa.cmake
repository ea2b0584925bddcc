# Sources (relative to src/admin).
set(ZK_ADMIN_EMPRESA_SOURCES
)

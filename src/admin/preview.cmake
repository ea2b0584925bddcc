# Sources (relative to src/admin).
set(ZK_ADMIN_PREVIEW_SOURCES
)

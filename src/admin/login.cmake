# Sources (relative to src/admin).
set(ZK_ADMIN_LOGIN_SOURCES
)

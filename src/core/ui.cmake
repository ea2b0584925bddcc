# Styling, shared windows, rights and the error handler (relative to src/core).
set(ZK_CORE_UI_SOURCES
)

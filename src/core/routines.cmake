# Sources of the global routine library (dates, texts, numbers, documents,
# ciphers), relative to src/core.
set(ZK_CORE_ROUTINE_SOURCES
)

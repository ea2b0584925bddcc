# The ASO's exam and risk lists (relative to src/printing).
set(ZK_PRINTING_LISTAS_SOURCES
    ListasAso.h ListasAso.cpp
)

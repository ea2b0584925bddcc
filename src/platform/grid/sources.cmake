set(ZK_GRID_SOURCES
    Placeholder.cpp
)

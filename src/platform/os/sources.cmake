set(ZK_OS_SOURCES
    Placeholder.cpp
)

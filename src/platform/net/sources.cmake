set(ZK_NET_SOURCES
    Placeholder.cpp
)

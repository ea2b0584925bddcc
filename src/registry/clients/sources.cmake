set(ZK_CLIENTS_SOURCES
    Placeholder.cpp
)

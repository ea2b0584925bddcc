set(ZK_EMPLOYEES_SOURCES
    Placeholder.cpp
)

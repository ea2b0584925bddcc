set(ZK_REPORT_SOURCES
    Placeholder.cpp
)

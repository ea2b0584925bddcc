set(ZK_RICHTEXT_SOURCES
    Placeholder.cpp
)

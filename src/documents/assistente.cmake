# Relative to src/documents.
set(ZK_DOCUMENTS_ASSISTENTE_SOURCES
    Assistente.h Assistente.cpp
    RevisoesSetores.h RevisoesSetores.cpp)

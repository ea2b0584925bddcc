# The rich-text document keys and the editor entry (relative to src/core).
set(ZK_CORE_DOCUMENTOS_SOURCES
    DocumentosTexto.h DocumentosTexto.cpp
)

# Relative to src/documents/screens.
set(ZK_DOCUMENTS_SCREENS_ASSISTENTE_SOURCES
    GrupoOpcoes.h GrupoOpcoes.cpp
    AssistenteDocumentos.h AssistenteDocumentos.cpp
    RevisaoSetores.h RevisaoSetores.cpp)

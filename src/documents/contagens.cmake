# Relative to src/documents.
set(ZK_DOCUMENTS_CONTAGENS_SOURCES
    Contagens.h Contagens.cpp
    TabelaSESMT.h TabelaSESMT.cpp
    RelatorioAnual.h RelatorioAnual.cpp relatorioanual.qrc)

# Relative to src/documents/screens.
set(ZK_DOCUMENTS_SCREENS_CONTAGENS_SOURCES
    RelRelatorioAnual.h RelRelatorioAnual.cpp)

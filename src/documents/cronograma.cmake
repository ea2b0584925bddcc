# Relative to src/documents.
set(ZK_DOCUMENTS_CRONOGRAMA_SOURCES
    Cronogramas.h Cronogramas.cpp
    ListagemCronogramas.h ListagemCronogramas.cpp
    ImpressaoCronogramas.h ImpressaoCronogramas.cpp cronogramas.qrc)

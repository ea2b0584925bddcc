# Relative to src/documents/screens.
set(ZK_DOCUMENTS_SCREENS_CRONOGRAMA_SOURCES
    AtividadesCad.h AtividadesCad.cpp
    CronogramaCad.h CronogramaCad.cpp
    CronogramaDialogos.h CronogramaDialogos.cpp
    RelCronograma.h RelCronograma.cpp)

# Closing records without entering each result (relative to
# src/medical_record): the per-record rule, the batch and the automatic run.
set(ZK_MEDICAL_RECORD_BAIXA_SOURCES
    BaixaFichas.h BaixaFichas.cpp
)
# Closing or reopening the record open in the editor.
list(APPEND ZK_MEDICAL_RECORD_BAIXA_SOURCES BaixaEditor.h BaixaEditor.cpp)

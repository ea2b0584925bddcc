# The batch and automatic closing screens and the result entry (relative to
# src/medical_record/screens).
set(ZK_MEDICAL_RECORD_SCREENS_BAIXA_SOURCES
    BaixaFichasTelas.h BaixaFichasTelas.cpp
    ResultadoExamesTelas.h ResultadoExamesTelas.cpp
)

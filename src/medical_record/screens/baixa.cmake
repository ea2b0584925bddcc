# The batch and automatic closing screens (relative to
# src/medical_record/screens).
set(ZK_MEDICAL_RECORD_SCREENS_BAIXA_SOURCES
    BaixaFichasTelas.h BaixaFichasTelas.cpp
)

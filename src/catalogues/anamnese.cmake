# The anamnesis questions (relative to src/catalogues).
set(ZK_CATALOGUES_ANAMNESE_SOURCES
    AnamneseRegras.h AnamneseRegras.cpp
)

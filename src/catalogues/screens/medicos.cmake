# Professionals (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_MEDICOS_SOURCES
    TelasCatalogos.h TelasCatalogos.cpp
    MedicosCad.h MedicosCad.cpp
    RelMedicos.h RelMedicos.cpp
)

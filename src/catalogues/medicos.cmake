# Professionals (relative to src/catalogues).
set(ZK_CATALOGUES_MEDICOS_SOURCES
    MedicosRegras.h MedicosRegras.cpp
)

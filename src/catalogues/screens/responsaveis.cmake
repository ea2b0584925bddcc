# Responsibles (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_RESPONSAVEIS_SOURCES
    CadResponsaveis.h CadResponsaveis.cpp
)

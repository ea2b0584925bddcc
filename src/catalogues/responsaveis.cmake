# Responsibles (relative to src/catalogues).
set(ZK_CATALOGUES_RESPONSAVEIS_SOURCES
    ResponsaveisRegras.h ResponsaveisRegras.cpp
)

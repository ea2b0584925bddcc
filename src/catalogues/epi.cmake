# Protective equipment, generating sources, instruments and their printouts
# (relative to src/catalogues).
set(ZK_CATALOGUES_EPI_SOURCES
    EquipamentosProtecao.h EquipamentosProtecao.cpp
    FontesInstrumentos.h FontesInstrumentos.cpp
)
list(APPEND ZK_CATALOGUES_EPI_SOURCES FichasEPI.h FichasEPI.cpp)

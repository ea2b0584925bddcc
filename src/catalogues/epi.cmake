# Protective equipment, generating sources, instruments and their printouts
# (relative to src/catalogues).
set(ZK_CATALOGUES_EPI_SOURCES
    EquipamentosProtecao.h EquipamentosProtecao.cpp
    FontesInstrumentos.h FontesInstrumentos.cpp
)
list(APPEND ZK_CATALOGUES_EPI_SOURCES FichasEPI.h FichasEPI.cpp)
# The printouts laid out on their templates.
list(APPEND ZK_CATALOGUES_EPI_SOURCES RelatoriosEPI.h RelatoriosEPI.cpp epi.qrc)

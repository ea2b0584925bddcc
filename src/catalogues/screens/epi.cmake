# Protective equipment, generating sources, instruments and their printouts'
# screens (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_EPI_SOURCES
    TelasEPI.h TelasEPI.cpp
    EPICad.h EPICad.cpp
    EPCCad.h EPCCad.cpp
    FontesInstrumentosCad.h FontesInstrumentosCad.cpp
)
list(APPEND ZK_CATALOGUES_SCREENS_EPI_SOURCES
    OpcoesClienteSetor.h OpcoesClienteSetor.cpp
    RelatoriosEPITelas.h RelatoriosEPITelas.cpp
)

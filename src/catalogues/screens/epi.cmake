# Protective equipment, generating sources, instruments and their printouts
# (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_EPI_SOURCES
    TelasEPI.h TelasEPI.cpp
    CaixaImagem.h CaixaImagem.cpp
    EPICad.h EPICad.cpp
    EPCCad.h EPCCad.cpp
    FontesInstrumentosCad.h FontesInstrumentosCad.cpp
)

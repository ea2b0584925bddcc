# Sector instruments, standard catalogues, the occupation search and the
# sector listing's options (relative to src/registry/clients/screens).
set(ZK_CLIENTS_SCREENS_PADROES_SOURCES
    CatalogosPadraoCad.h CatalogosPadraoCad.cpp
    CBOCad.h CBOCad.cpp
    InstrumentosSetorTela.h InstrumentosSetorTela.cpp
    ImpressaoSetoresOpcoes.h ImpressaoSetoresOpcoes.cpp
    TelasPadroes.h TelasPadroes.cpp
)

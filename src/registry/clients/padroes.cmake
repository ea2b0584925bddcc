# Sector instruments, standard sectors and functions, the occupation search
# and the sector listing's choice (relative to src/registry/clients).
set(ZK_CLIENTS_PADROES_SOURCES
    InstrumentosSetor.h InstrumentosSetor.cpp
    CatalogosPadrao.h CatalogosPadrao.cpp
    ConsultaCBO.h ConsultaCBO.cpp
    ListagemSetores.h ListagemSetores.cpp
)

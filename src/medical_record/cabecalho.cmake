# The record's header change and the change of function (relative to
# src/medical_record): the change-of-function routine and its history, the
# header change, the call list of the day, the record filter and the access
# audit.
set(ZK_MEDICAL_RECORD_CABECALHO_SOURCES
    MudancaFuncao.h MudancaFuncao.cpp
    CabecalhoFicha.h CabecalhoFicha.cpp
    ListaAtendimento.h ListaAtendimento.cpp
    FiltroFicha.h FiltroFicha.cpp
    AuditoriaAso.h AuditoriaAso.cpp
)

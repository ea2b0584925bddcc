# The record's header change and the change of function (relative to
# src/medical_record): the change-of-function routine and its history.
set(ZK_MEDICAL_RECORD_CABECALHO_SOURCES
    MudancaFuncao.h MudancaFuncao.cpp
    CabecalhoFicha.h CabecalhoFicha.cpp
)

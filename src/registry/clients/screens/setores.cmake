# Client sectors, functions and cost centres (relative to src/registry/clients/screens).
set(ZK_CLIENTS_SCREENS_SETORES_SOURCES
    SetoresUi.h SetoresUi.cpp
    SetorFuncaoCad.h SetorFuncaoCad.cpp
    SetorFuncaoSel.h SetorFuncaoSel.cpp
    SetoresClienteCad.h SetoresClienteCad.cpp
    FuncoesClienteCad.h FuncoesClienteCad.cpp
    SetorSel.h
    FuncaoSel.h FuncaoSel.cpp
    CentroCustosCad.h CentroCustosCad.cpp
    MoverEmpregados.h MoverEmpregados.cpp
    TelasSetores.h TelasSetores.cpp
)

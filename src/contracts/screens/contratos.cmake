# Relative to src/contracts/screens.
set(ZK_CONTRACTS_SCREENS_CONTRATOS_SOURCES ContratoCad.h ContratoCad.cpp ClientesContratosProc.h ClientesContratosProc.cpp
    ContratosServ.h ContratosServ.cpp SelExamesEscopo.h SelExamesEscopo.cpp GradeMarcacao.h GradeMarcacao.cpp)

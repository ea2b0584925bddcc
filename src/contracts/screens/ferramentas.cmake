# Relative to src/contracts/screens.
set(ZK_CONTRACTS_SCREENS_FERRAMENTAS_SOURCES ContratosClona.h ContratosClona.cpp ContratosReajuste.h ContratosReajuste.cpp
    RelContratosListas.h RelContratosListas.cpp RelContratos.h RelContratos.cpp
    RodapeConfirma.h RodapeConfirma.cpp)

# Relative to src/contracts.
set(ZK_CONTRACTS_FERRAMENTAS_SOURCES ClonagemContratos.h ClonagemContratos.cpp ReajusteContratos.h ReajusteContratos.cpp
    RelatoriosContratos.h RelatoriosContratos.cpp
    DescritivoContratos.h DescritivoContratos.cpp ImpressaoContratos.h ImpressaoContratos.cpp contratos.qrc)

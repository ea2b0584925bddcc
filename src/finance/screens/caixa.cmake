# Relative to src/finance/screens.
set(ZK_FINANCE_SCREENS_CAIXA_SOURCES
    FluxoCaixaAlt.h FluxoCaixaAlt.cpp
    FluxoCaixaCad.h FluxoCaixaCad.cpp
    FluxoCaixaCadFiltro.h FluxoCaixaCadFiltro.cpp
    FluxoCaixaVisoes.h FluxoCaixaVisoes.cpp)

# Relative to src/finance/screens.
set(ZK_FINANCE_SCREENS_PAGAR_SOURCES
    FormaPagamento.h FormaPagamento.cpp
    PecasPagar.h PecasPagar.cpp
    PagarCad.h PagarCad.cpp
    PagarCadRateio.h PagarCadRateio.cpp
    PagarCadAgil.h PagarCadAgil.cpp
    PagarCadFiltro.h PagarCadFiltro.cpp
    PagarCadImp.h PagarCadImp.cpp)

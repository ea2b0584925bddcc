# Relative to src/finance.
set(ZK_FINANCE_PAGAR_SOURCES
    Pagar.h Pagar.cpp
    ImpressaoPagar.h ImpressaoPagar.cpp pagar.qrc)

# Relative to src/finance.
set(ZK_FINANCE_CAIXA_SOURCES
    Caixa.h Caixa.cpp
    ListaCaixa.h ListaCaixa.cpp
    ImpressaoCaixa.h ImpressaoCaixa.cpp caixa.qrc)

# Relative to src/finance: the finance reports (receivables list, costs,
# exam values by the PCMSO formatting, open and paid payables).
set(ZK_FINANCE_RELATORIOS_SOURCES
    ListaReceber.h ListaReceber.cpp
    RelatorioCustos.h RelatorioCustos.cpp
    RelatoriosPagar.h RelatoriosPagar.cpp
    ValorExamesCliente.h ValorExamesCliente.cpp
    ImpressaoRelatoriosFinanceiro.h ImpressaoRelatoriosFinanceiro.cpp financeiro_relatorios.qrc)

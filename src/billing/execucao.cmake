# The run: refusals, the exam passes, contract instalments and separate
# entries, totals and summaries.
set(ZK_BILLING_EXECUCAO_SOURCES
    Faturamento.h Faturamento.cpp
    ExecucaoFaturamento.h
    ExamesFaturamento.cpp
    ServicosFaturamento.cpp
    TotaisFaturamento.cpp
)

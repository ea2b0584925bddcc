# The work tables of a run, their named orders and collation, and the
# options value the screen hands to the run.
set(ZK_BILLING_TABELAS_SOURCES
    OpcoesFaturamento.h
    TabelasFaturamento.h TabelasFaturamento.cpp
    OrdemPorChaves.h OrdemPorChaves.cpp
)

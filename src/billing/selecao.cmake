# The program-wide client selection for billing, the billing screen's
# option rules and the per-record price override.
set(ZK_BILLING_SELECAO_SOURCES
    SelecaoClientes.h SelecaoClientes.cpp
    RegrasTelaFaturamento.h RegrasTelaFaturamento.cpp
    ValoresAlterados.h ValoresAlterados.cpp
    ListasTelaFaturamento.h ListasTelaFaturamento.cpp
)

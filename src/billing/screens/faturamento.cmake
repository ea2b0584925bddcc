# The billing type chooser, the billing screen and the client selection.
set(ZK_BILLING_SCREENS_FATURAMENTO_SOURCES
    RelFaturamentoTipo.h RelFaturamentoTipo.cpp
    RelFaturamento.h RelFaturamento.cpp
    SelCliFat.h SelCliFat.cpp
)

# The client and exam listings of the billing screen.
set(ZK_BILLING_LISTAGENS_SOURCES
    ListagensFaturamento.h ListagensFaturamento.cpp
)

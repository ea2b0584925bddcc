# The billing of eSocial events: lists, prices, marks and date choices.
set(ZK_BILLING_RELATORIOS_SOURCES
    FaturamentoESocial.h FaturamentoESocial.cpp
)

# The separate billing entries, the receipt register and the amount in words.
set(ZK_BILLING_RECIBOS_SOURCES
    LancamentosParte.h LancamentosParte.cpp
    Recibos.h Recibos.cpp
    ValorPorExtenso.h ValorPorExtenso.cpp
)

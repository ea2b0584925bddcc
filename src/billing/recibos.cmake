# The separate billing entries, the receipt register, its printouts on the
# templates in templates/, and the amount in words.
set(ZK_BILLING_RECIBOS_SOURCES
    LancamentosParte.h LancamentosParte.cpp
    Recibos.h Recibos.cpp
    RelatoriosRecibos.h RelatoriosRecibos.cpp faturamento_recibos.qrc
    ValorPorExtenso.h ValorPorExtenso.cpp
)

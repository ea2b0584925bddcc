# The separate entries and the receipt screens, the amount in words on a label.
set(ZK_BILLING_SCREENS_RECIBOS_SOURCES
    FaturamentoParte.h FaturamentoParte.cpp
    PecasTelas.h PecasTelas.cpp
    RelRecibo.h RelRecibo.cpp
    ValorPorExtensoLabel.h ValorPorExtensoLabel.cpp
)

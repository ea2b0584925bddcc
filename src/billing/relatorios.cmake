# The billing of eSocial events: lists, prices, marks and date choices; the
# reports of a run prepared on the templates in templates/.
set(ZK_BILLING_RELATORIOS_SOURCES
    FaturamentoESocial.h FaturamentoESocial.cpp
    RelatoriosFaturamento.h RelatoriosFaturamento.cpp faturamento_relatorios.qrc
)

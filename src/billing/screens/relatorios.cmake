# The reports of a run (templates in templates/) and the eSocial billing screen.
set(ZK_BILLING_SCREENS_RELATORIOS_SOURCES
    RelatoriosFaturamento.h RelatoriosFaturamento.cpp faturamento_relatorios.qrc
    FaturaeSocial.h FaturaeSocial.cpp
)

# The reports of a run shown in the preview and the eSocial billing screen.
set(ZK_BILLING_SCREENS_RELATORIOS_SOURCES
    RelatoriosFaturamento.h RelatoriosFaturamento.cpp
    FaturaeSocial.h FaturaeSocial.cpp
)

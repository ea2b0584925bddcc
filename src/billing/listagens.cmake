# The client and exam listings of the billing screen, and their prepared
# reports on the templates in templates/.
set(ZK_BILLING_LISTAGENS_SOURCES
    ListagensFaturamento.h ListagensFaturamento.cpp
    RelatoriosListagens.h RelatoriosListagens.cpp faturamento_listagens.qrc
)

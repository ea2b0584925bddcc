# The batch runs over whole scopes (relative to src/pcmso): the adjustment
# of the periodicity and next periodic dates, the compaction of duplicate groups, the import
# from another client, the automatic generation of groups, the contents
# of the formatting report and the rows and totals of the formatting listing,
# both laid out on their templates.
set(ZK_PCMSO_LOTES_SOURCES
    AjustePCMSO.h AjustePCMSO.cpp
    CompactacaoPCMSO.h CompactacaoPCMSO.cpp
    ImportaPCMSOCliente.h ImportaPCMSOCliente.cpp
    GeracaoEscopo.h GeracaoEscopo.cpp
    RelatorioFormatacao.h RelatorioFormatacao.cpp
    ListagemFormatacao.h ListagemFormatacao.cpp
    RelatoriosFormatacao.h RelatoriosFormatacao.cpp ListagensFormatacao.h ListagensFormatacao.cpp relatorios.qrc
)

# The batch-run screens (relative to src/pcmso/screens): the adjustment and
# the compaction, the import from another client, the automatic generation.
set(ZK_PCMSO_SCREENS_LOTES_SOURCES
    AjustePCMSO.h AjustePCMSO.cpp
    CompactacaoPCMSO.h CompactacaoPCMSO.cpp
    ImportaPCMSOCliente.h ImportaPCMSOCliente.cpp
    EscopoGeracao.h EscopoGeracao.cpp
    TelasLotes.cpp
)

# The batch-run screens (relative to src/pcmso/screens): the adjustment and
# the compaction.
set(ZK_PCMSO_SCREENS_LOTES_SOURCES
    AjustePCMSO.h AjustePCMSO.cpp
    CompactacaoPCMSO.h CompactacaoPCMSO.cpp
    TelasLotes.cpp
)

# Relative to src/ltcat_ppp.
set(ZK_LTCAT_PPP_RELATORIO_SOURCES
    ConclusaoLtcat.h ConclusaoLtcat.cpp
    AssistenteLtcat.h AssistenteLtcat.cpp
    RelatorioLtcat.h RelatorioLtcat.cpp relatorioltcat.qrc)

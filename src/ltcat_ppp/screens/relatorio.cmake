# Relative to src/ltcat_ppp/screens.
set(ZK_LTCAT_PPP_SCREENS_RELATORIO_SOURCES
    RelRelatorioAssistenteLTCAT.h RelRelatorioAssistenteLTCAT.cpp
    RelatorioPPP.h RelatorioPPP.cpp)

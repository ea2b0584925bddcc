# Relative to src/ltcat_ppp.
set(ZK_LTCAT_PPP_PPP_SOURCES
    Ppp.h Ppp.cpp
    RelatorioPpp.h RelatorioPpp.cpp relatorioppp.qrc)

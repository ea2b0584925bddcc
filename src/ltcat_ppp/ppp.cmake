# Relative to src/ltcat_ppp.
set(ZK_LTCAT_PPP_PPP_SOURCES
    Ppp.h Ppp.cpp)

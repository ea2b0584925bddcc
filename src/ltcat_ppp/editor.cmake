# Relative to src/ltcat_ppp.
set(ZK_LTCAT_PPP_EDITOR_SOURCES
    DMLTCAT.h DMLTCAT.cpp
    Ltcat.h Ltcat.cpp
    AnexoIV.h AnexoIV.cpp
    Importacao.h Importacao.cpp
    Repeticao.h Repeticao.cpp
    ListasLtcat.h ListasLtcat.cpp)

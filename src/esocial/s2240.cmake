# The S-2240 builders, the environmental-records responsibles and the
# update sequences.
list(APPEND ZK_ESOCIAL_S2240_SOURCES
    GeraS2240.h GeraS2240.cpp
    RespRegAmb.h RespRegAmb.cpp
    Sequencias2240.h Sequencias2240.cpp
    AgenteS2240.h AgenteS2240.cpp
    RelatorioAjustes.h RelatorioAjustes.cpp)

# The S-2240 screens: the adjustments list, the environmental-records
# responsibles and the update sequences.
list(APPEND ZK_ESOCIAL_SCREENS_S2240_SOURCES
    MensagemAjustes.h MensagemAjustes.cpp
    RespRegAmb.h RespRegAmb.cpp
    EsocialS2240Atualizacao.h EsocialS2240Atualizacao.cpp
    ES1_S2240_EPIs.h ES1_S2240_EPIs.cpp)

# The grupos screens (relative to src/pcmso/screens); set ZK_PCMSO_SCREENS_GRUPOS_SOURCES.
set(ZK_PCMSO_SCREENS_GRUPOS_SOURCES
    EscopoPCMSO_Ligacao.h EscopoPCMSO_Ligacao.cpp
    EscopoPCMSO_TrocaFuncao.h EscopoPCMSO_TrocaFuncao.cpp
    ImportaFormatacao.h ImportaFormatacao.cpp
)
list(APPEND ZK_PCMSO_SCREENS_GRUPOS_SOURCES
    SetoresClienteConsFormatacao.h SetoresClienteConsFormatacao.cpp
    FormatacaoPCMSOInformacao.h FormatacaoPCMSOInformacao.cpp
)

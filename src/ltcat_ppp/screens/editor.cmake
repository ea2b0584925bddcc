# Relative to src/ltcat_ppp/screens.
set(ZK_LTCAT_PPP_SCREENS_EDITOR_SOURCES
    CamposLtcat.h CamposLtcat.cpp
    GradesLtcat.h
    FormatacaoLTCAT.h FormatacaoLTCAT.cpp
    FormatacaoLTCATManut.h FormatacaoLTCATManut.cpp
    AnexoIVDec3048.h AnexoIVDec3048.cpp
    ClonaCamposLTCAT.h ClonaCamposLTCAT.cpp)

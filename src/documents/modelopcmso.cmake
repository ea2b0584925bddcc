# Relative to src/documents.
set(ZK_DOCUMENTS_MODELOPCMSO_SOURCES
    Sumario.h Sumario.cpp
    VariaveisPCMSO.h VariaveisPCMSO.cpp
    ModeloPCMSO.h ModeloPCMSO.cpp modelopcmso.qrc)

# Relative to src/documents/screens.
set(ZK_DOCUMENTS_SCREENS_PCMSO_SOURCES
    DocumentoPCMSO.h DocumentoPCMSO.cpp)

# Relative to src/documents.
set(ZK_DOCUMENTS_PCMSO_SOURCES
    PreAnexosPCMSO.h PreAnexosPCMSO.cpp
    EntregaDocumento.h EntregaDocumento.cpp
    SubContratada.h SubContratada.cpp
    ChecagemPCMSO.h ChecagemPCMSO.cpp
    PeriodoPCMSO.h PeriodoPCMSO.cpp
    MatrizRiscos.h MatrizRiscos.cpp
    PaginasPCMSO.h PaginasPCMSO.cpp
    DadosPCMSO.h DadosPCMSO.cpp
    ImpressaoPCMSO.h ImpressaoPCMSO.cpp)

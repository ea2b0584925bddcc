# Relative to src/documents.
set(ZK_DOCUMENTS_PGR_SOURCES
    DadosPGR.h DadosPGR.cpp
    MedicoesPGR.h MedicoesPGR.cpp
    MapaRiscoPGR.h MapaRiscoPGR.cpp
    ImpressaoPGR.h ImpressaoPGR.cpp
    VariaveisPGR.h VariaveisPGR.cpp
    BandasPGR.h BandasPGR.cpp
    DocumentoPGR.h DocumentoPGR.cpp pgr.qrc)

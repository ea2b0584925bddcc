# Relative to src/exam_reports.
set(ZK_EXAM_REPORTS_EXAMES_SOURCES
    LayoutColunas.h LayoutColunas.cpp LeituraRelatorio.h LeituraRelatorio.cpp relexames.qrc
    RelExamesRealizados.h RelExamesRealizados.cpp
    RelExamesRealizadosCompl.h RelExamesRealizadosCompl.cpp
    RelExamesPendentes.h RelExamesPendentes.cpp
    RelSemFichaMedica.h RelSemFichaMedica.cpp
    RelGerenciamento.h RelGerenciamento.cpp
    RelDocumentosEntregues.h RelDocumentosEntregues.cpp
    RelEstExames.h RelEstExames.cpp)

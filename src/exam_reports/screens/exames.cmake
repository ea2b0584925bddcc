# Relative to src/exam_reports/screens.
set(ZK_EXAM_REPORTS_SCREENS_EXAMES_SOURCES
    OpcoesTelaExames.h OpcoesTelaExames.cpp
    RelatorioCliComp.h RelatorioCliComp.cpp
    RelExamesRealizados.h RelExamesRealizados.cpp
    RelExamesRealizadosCompl.h RelExamesRealizadosCompl.cpp
    RelExamesPendentes.h RelExamesPendentes.cpp
    RelSemFichaMedica.h RelSemFichaMedica.cpp
    RelGerenciamento.h RelGerenciamento.cpp
    RelDocumentosEntregues.h RelDocumentosEntregues.cpp
    RelEstExames.h RelEstExames.cpp
    TelasRelatoriosRealizados.h TelasRelatoriosRealizados.cpp)

# Relative to src/exam_reports/screens.
set(ZK_EXAM_REPORTS_SCREENS_ETIQUETAS_SOURCES
    TelasEtiquetas.h TelasEtiquetas.cpp RelEtiq.h RelEtiq.cpp RelEtiquetas.h RelEtiquetas.cpp
    RelEtiquetasGrafica.h RelEtiquetasGrafica.cpp)

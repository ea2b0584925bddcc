# Relative to src/exam_reports.
set(ZK_EXAM_REPORTS_ETIQUETAS_SOURCES RelEtiquetas.h RelEtiquetas.cpp etiquetas.qrc)

# Relative to src/exam_reports.
# The next-periodic selection, its complementary listing and outputs, and the
# complementary-exam programming.
set(ZK_EXAM_REPORTS_PROXIMO_SOURCES
    ProximoPeriodicoSelecao.h ProximoPeriodicoSelecao.cpp
    ProximoPeriodicoListagem.h ProximoPeriodicoListagem.cpp
    ProgExCompSelecao.h ProgExCompSelecao.cpp
    ProximoPeriodicoRelatorios.h ProximoPeriodicoRelatorios.cpp proximo.qrc)

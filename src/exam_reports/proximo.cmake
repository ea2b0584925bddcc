# Relative to src/exam_reports.
# The next-periodic selection and its complementary listing, and the
# complementary-exam programming.
set(ZK_EXAM_REPORTS_PROXIMO_SOURCES
    ProximoPeriodicoSelecao.h ProximoPeriodicoSelecao.cpp
    ProximoPeriodicoListagem.h ProximoPeriodicoListagem.cpp
    ProgExCompSelecao.h ProgExCompSelecao.cpp)

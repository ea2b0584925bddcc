# Relative to src/exam_reports/screens.
# The next-periodic report screen and the complementary-exam programming.
set(ZK_EXAM_REPORTS_SCREENS_PROXIMO_SOURCES
    ProximoPeriodicoTela.h ProximoPeriodicoTela.cpp
    ProgExCompTela.h ProgExCompTela.cpp
    TelasProximoPeriodico.h TelasProximoPeriodico.cpp ProximoPeriodicoElementos.h
    ChavesProximoPeriodico.h)

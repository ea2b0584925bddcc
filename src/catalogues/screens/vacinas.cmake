# The vaccine catalogue, the vaccination calendar and the vaccination report
# (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_VACINAS_SOURCES
    TelasVacinas.h TelasVacinas.cpp
    VacinasCad.h VacinasCad.cpp
    CalendarioVacinacaoTela.h CalendarioVacinacaoTela.cpp
    RelVacinacaoTela.h RelVacinacaoTela.cpp
)

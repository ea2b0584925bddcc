# The vaccine catalogue, the vaccination calendar and the vaccination
# report's data (relative to src/catalogues).
set(ZK_CATALOGUES_VACINAS_SOURCES
    VacinasRegras.h VacinasRegras.cpp
    CalendarioVacinacao.h CalendarioVacinacao.cpp
    RelVacinacao.h RelVacinacao.cpp vacinas.qrc
)

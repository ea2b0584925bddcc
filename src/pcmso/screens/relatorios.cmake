# The formatting reports (relative to src/pcmso/screens): the report's and
# the listing's screens and openers.
set(ZK_PCMSO_SCREENS_RELATORIOS_SOURCES
    RelFormatacao.h RelFormatacao.cpp
    RelListagemFormatacao.h RelListagemFormatacao.cpp
    TelasRelatorios.cpp
)

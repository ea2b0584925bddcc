# The formatting reports (relative to src/pcmso/screens): the report and its
# template, the screen and its opener.
set(ZK_PCMSO_SCREENS_RELATORIOS_SOURCES
    RelatoriosFormatacao.h RelatoriosFormatacao.cpp relatorios.qrc
    RelFormatacao.h RelFormatacao.cpp
    TelasRelatorios.cpp
)

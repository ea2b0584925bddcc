# The formatting reports (relative to src/pcmso/screens): the report and the
# listing with their templates, their screens and openers.
set(ZK_PCMSO_SCREENS_RELATORIOS_SOURCES
    RelatoriosFormatacao.h RelatoriosFormatacao.cpp relatorios.qrc
    RelFormatacao.h RelFormatacao.cpp
    ListagensFormatacao.h ListagensFormatacao.cpp
    RelListagemFormatacao.h RelListagemFormatacao.cpp
    FocoPorTeclas.h FocoPorTeclas.cpp
    TelasRelatorios.cpp
)

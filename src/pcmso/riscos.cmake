# The riscos rules (relative to src/pcmso); set ZK_PCMSO_RISCOS_SOURCES.
set(ZK_PCMSO_RISCOS_SOURCES
    RiscosGrupo.h RiscosGrupo.cpp
    NocivosGrupo.h NocivosGrupo.cpp
    RiscosPadrao.h RiscosPadrao.cpp
)

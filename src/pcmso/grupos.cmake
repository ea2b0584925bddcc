# The grupos rules (relative to src/pcmso); set ZK_PCMSO_GRUPOS_SOURCES.
set(ZK_PCMSO_GRUPOS_SOURCES
    GruposPCMSO.h GruposPCMSO.cpp
    ExamesGrupo.h ExamesGrupo.cpp
    MoveGrupos.h MoveGrupos.cpp
)

# The risk agent catalogue, its harmful-agent association and its repairs
# (relative to src/catalogues/screens).
set(ZK_CATALOGUES_SCREENS_AGENTES_SOURCES
    AgentesCad.h AgentesCad.cpp
    AgentesCadAssocNocivos.h AgentesCadAssocNocivos.cpp
    SelOutrosErgonomico.h SelOutrosErgonomico.cpp
    AgentesAjustes.h AgentesAjustes.cpp
    CoresRiscos.h CoresRiscos.cpp
)

# The risk agents and their harmful-agent link (relative to src/catalogues).
set(ZK_CATALOGUES_AGENTES_SOURCES
    AgentesRegras.h AgentesRegras.cpp
    AssociacaoNocivos.h AssociacaoNocivos.cpp
)

# The risk agents (relative to src/catalogues).
set(ZK_CATALOGUES_AGENTES_SOURCES
    AgentesRegras.h AgentesRegras.cpp
)

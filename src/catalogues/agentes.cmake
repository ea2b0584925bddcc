# The risk agents, their harmful-agent link and the catalogue's repairs
# (relative to src/catalogues).
set(ZK_CATALOGUES_AGENTES_SOURCES
    AgentesRegras.h AgentesRegras.cpp
    AssociacaoNocivos.h AssociacaoNocivos.cpp
    AjustesAgentes.h AjustesAgentes.cpp
)

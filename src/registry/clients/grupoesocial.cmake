# eSocial client groups (relative to src/registry/clients).
set(ZK_CLIENTS_GRUPOESOCIAL_SOURCES
    GrupoeSocialRegras.h GrupoeSocialRegras.cpp
)

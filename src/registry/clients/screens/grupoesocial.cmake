# eSocial client groups (relative to src/registry/clients/screens).
set(ZK_CLIENTS_SCREENS_GRUPOESOCIAL_SOURCES
    GrupoeSocialCad.h GrupoeSocialCad.cpp
)

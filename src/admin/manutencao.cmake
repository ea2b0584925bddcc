# Sources (relative to src/admin): the backup and employee import screens.
set(ZK_ADMIN_MANUTENCAO_SOURCES
    BackupTela.h BackupTela.cpp
    ImportacaoTela.h ImportacaoTela.cpp
    TelasManutencao.h TelasManutencao.cpp
)

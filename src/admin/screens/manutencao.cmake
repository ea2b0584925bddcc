# Sources (relative to src/admin/screens): the backup and employee import screens.
set(ZK_ADMIN_SCREENS_MANUTENCAO_SOURCES
    BackupTela.h BackupTela.cpp
    TelaImportacao.h TelaImportacao.cpp
    ImportacaoTela.h ImportacaoTela.cpp
    ImportacaoMedicoesTela.h ImportacaoMedicoesTela.cpp
    TelasManutencao.h TelasManutencao.cpp
)

# Sources (relative to src/admin): the rules of parameters, backup, version
# check and the spreadsheet import.
set(ZK_ADMIN_PARAMS_SOURCES
    ParametrosRegras.h ParametrosRegras.cpp
    LayoutsPreviewRegras.h LayoutsPreviewRegras.cpp
    ExamesPadrao.h ExamesPadrao.cpp
    SenhaEmail.h SenhaEmail.cpp
    BackupRegras.h BackupRegras.cpp
    VersaoSistema.h VersaoSistema.cpp
    ImportacaoEmpregados.h ImportacaoEmpregados.cpp
    ImportacaoMedicoes.h ImportacaoMedicoes.cpp
)

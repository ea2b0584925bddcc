#include "admin/screens/TelasManutencao.h"

#include "admin/screens/BackupTela.h"
#include "admin/screens/ImportacaoMedicoesTela.h"
#include "admin/screens/ImportacaoTela.h"
#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"

void registraTelasManutencao()
{
    Telas::registra(QStringLiteral("TFrmBackupRestore"), Telas::fabricaComDM<TFrmBackupRestore>());
    Telas::registra(QStringLiteral("TfrmImportacaoDados"), Telas::fabricaComDM<TfrmImportacaoDados>());
    Telas::registra(QStringLiteral("TfrmImportacaoMedicoes"), Telas::fabricaComDM<TfrmImportacaoMedicoes>());
}

void registraAberturasManutencao()
{
    // The import works on the company and the selected client.
    Telas::Abridor importacao;
    importacao.empresa = true;
    importacao.cliente = true;
    Telas::registraAbridor(QStringLiteral("TfrmImportacaoDados"), importacao);
    // The evaluations import chooses its client on the screen.
    Telas::Abridor avaliacoes;
    avaliacoes.empresa = true;
    Telas::registraAbridor(QStringLiteral("TfrmImportacaoMedicoes"), avaliacoes);
}

#include "admin/screens/TelasManutencao.h"

#include "admin/screens/BackupTela.h"
#include "admin/screens/ImportacaoMedicoesTela.h"
#include "admin/screens/ImportacaoTela.h"
#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"

void registraTelasManutencao()
{
    Telas::registraTela<TFrmBackupRestore>(Chaves::BackupRestore);
    Telas::registraTela<TfrmImportacaoDados>(Chaves::ImportacaoDados);
    Telas::registraTela<TfrmImportacaoMedicoes>(Chaves::ImportacaoMedicoes);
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

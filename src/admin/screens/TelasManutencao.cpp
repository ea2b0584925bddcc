#include "admin/screens/TelasManutencao.h"

#include "admin/screens/BackupTela.h"
#include "admin/screens/ImportacaoTela.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"

namespace {

template <class Tela>
Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}

} // namespace

void registraTelasManutencao()
{
    Telas::registra(QStringLiteral("TFrmBackupRestore"), fabrica<TFrmBackupRestore>());
    Telas::registra(QStringLiteral("TfrmImportacaoDados"), fabrica<TfrmImportacaoDados>());
}

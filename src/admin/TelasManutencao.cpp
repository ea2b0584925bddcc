/*
 * Registers the backup and data import screens with Telas under their class names, each as a
 * factory that builds the window on request.
 */
#include "admin/TelasManutencao.h"

#include "admin/BackupTela.h"
#include "admin/ImportacaoTela.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"

namespace {

template <class Tela>
Telas::Fabrica fabrica()
{
    // TDMBase::instancia() is asked at each call, not at registration; without an instance the
    // factory returns nullptr.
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

#include "pcmso/screens/EdicaoGrupo.h"

#include "core/screens/Telas.h"

// Until the group editor is registered each operation says the screen is not
// available and changes nothing.
namespace EdicaoGrupo {

bool inclui(TDMBase&, const ContextoEscopo&, QWidget* pai)
{
    Telas::abre(QStringLiteral("TfrmEscopoPCMSO_Ligacao"), pai);
    return false;
}

bool altera(TDMBase&, const ContextoEscopo&, QWidget* pai)
{
    Telas::abre(QStringLiteral("TfrmEscopoPCMSO_Ligacao"), pai);
    return false;
}

bool elimina(TDMBase&, const ContextoEscopo&, QWidget* pai)
{
    Telas::abre(QStringLiteral("TfrmEscopoPCMSO_Ligacao"), pai);
    return false;
}

bool transfere(TDMBase&, const ContextoEscopo&, QWidget* pai)
{
    Telas::abre(QStringLiteral("TfrmEscopoPCMSO_TrocaFuncao"), pai);
    return false;
}

bool importa(TDMBase&, const ContextoEscopo&, QWidget* pai)
{
    Telas::abre(QStringLiteral("TfrmImportaFormatacao"), pai);
    return false;
}

} // namespace EdicaoGrupo

#include "printing/screens/TelasFormularios.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/chaves/ChavesImpressao.h"
#include "printing/screens/RelAnamnese.h"
#include "printing/screens/RelAsoBranco.h"
#include "printing/screens/RelAtestadoFono.h"
#include "printing/screens/RelEncameinhamento.h"
#include "printing/screens/RelFichaMedicaBranco.h"
#include "printing/screens/RelFichaMedicaPreenchida.h"

void registraTelasFormularios()
{
    Telas::registra(QStringLiteral("TfrmRelAsoBranco"), Telas::fabricaComDM<TfrmRelAsoBranco>());
    Telas::registra(QStringLiteral("TfrmRelFichaMedicaBranco"), Telas::fabricaComDM<TfrmRelFichaMedicaBranco>());
    Telas::registra(QStringLiteral("TfrmRelAtestadoFono"), Telas::fabricaComDM<TfrmRelAtestadoFono>());
    Telas::registraTela<TfrmRelAnamneseTipo>(Chaves::AnamneseTipo);
    Telas::registra(QStringLiteral("TfrmRelAnamnese"), Telas::fabricaComDM<TfrmRelAnamnese>());
    Telas::registra(
        QStringLiteral("TfrmRelFichaMedicaPreenchida"), Telas::fabricaComDM<TfrmRelFichaMedicaPreenchida>());
    Telas::registra(QStringLiteral("TfrmRelEncameinhamento"), Telas::fabricaComDM<TfrmRelEncameinhamento>());
}

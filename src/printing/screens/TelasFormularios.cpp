/*
 * Pairs each form screen class with the key it is opened by, so that a caller needs only the key
 * and not the screen's header; the registration has to run before the first such opening, and a
 * new form needs its own line here.
 */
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
    Telas::registraTela<TfrmRelAsoBranco>(Chaves::AsoBranco);
    Telas::registraTela<TfrmRelFichaMedicaBranco>(Chaves::FichaMedicaBranco);
    Telas::registraTela<TfrmRelAtestadoFono>(Chaves::AtestadoFono);
    Telas::registraTela<TfrmRelAnamneseTipo>(Chaves::AnamneseTipo);
    Telas::registraTela<TfrmRelAnamnese>(Chaves::Anamnese);
    Telas::registraTela<TfrmRelFichaMedicaPreenchida>(Chaves::FichaMedicaPreenchida);
    Telas::registraTela<TfrmRelEncameinhamento>(Chaves::Encaminhamento);
}

/*
 * Makes five finance screens available under their keys, each through the factory that
 * fabricaComDM gives for its class, and lets the two payables reports be opened for a company.
 */
#include "finance/screens/TelasRelatoriosFinanceiro.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFinanceiro.h"
#include "finance/screens/ReceberCad.h"
#include "finance/screens/RelContasPagar.h"
#include "finance/screens/RelCustos.h"
#include "finance/screens/RelCustosExamesCliente.h"

void registraTelasRelatoriosFinanceiro()
{
    Telas::registra(Chaves::Receber, Telas::fabricaComDM<TfrmReceberCad>());
    Telas::registra(Chaves::RelCustos, Telas::fabricaComDM<TfrmRelCustos>());
    Telas::registra(Chaves::RelCustosExamesCliente, Telas::fabricaComDM<TfrmRelCustosExamesCliente>());
    Telas::registra(Chaves::RelContasAPagar, Telas::fabricaComDM<TfrmRelContasAPagar>());
    Telas::registra(Chaves::RelContasPagas, Telas::fabricaComDM<TfrmRelContasPagas>());

    // The payables reports: the own company (1 when none is chosen).
    Telas::Abridor empresa;
    empresa.empresa = true;
    // The opener is tied to the screen by the class name as text, so renaming the class means
    // changing this string too; the compiler does not compare them.
    Telas::registraAbridor(QStringLiteral("TfrmRelContasAPagar"), empresa);
    Telas::registraAbridor(QStringLiteral("TfrmRelContasPagas"), empresa);
}

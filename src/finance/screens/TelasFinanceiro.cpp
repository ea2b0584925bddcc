#include "finance/screens/TelasFinanceiro.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFinanceiro.h"
#include "finance/screens/BancosCad.h"
#include "finance/screens/CentroCustosCad.h"
#include "finance/screens/FluxoCaixaCad.h"
#include "finance/screens/FornecCad.h"
#include "finance/screens/HistoricoCad.h"
#include "finance/screens/PagarCad.h"
#include "finance/screens/TelasRelatoriosFinanceiro.h"

void registraTelasFinanceiro()
{
    Telas::registraTela<TfrmCentroCustosCad>(Chaves::CentrosCusto);
    Telas::registraTela<TfrmContasCad>(Chaves::Contas);
    Telas::registraTela<TfrmBancosCad>(Chaves::Bancos);
    Telas::registraTela<TfrmHistoricoCad>(Chaves::Historicos);
    Telas::registraTela<TfrmFornecCad>(Chaves::Fornecedores);

    // From the menu: the own company (1 when none is chosen), "&Seleção" hidden.
    Telas::Abridor a;
    a.empresa = true;
    a.semSelecao = true;
    for (const char* tela :
        { "TfrmCentroCustosCad", "TfrmFornecCad", "TfrmContasCad", "TfrmBancosCad", "TfrmHistoricoCad" })
        Telas::registraAbridor(QString::fromLatin1(tela), a);

    // The payables: one instance per run, modeless, hidden on close.
    Telas::registra(Chaves::Pagar, Telas::fabricaComDM<TfrmPagarCad>(), true);
    // The cash book: the same.
    Telas::registra(Chaves::FluxoCaixa, Telas::fabricaComDM<TfrmFluxoCaixaCad>(), true);

    registraTelasRelatoriosFinanceiro();
}

void registraAberturasFinanceiro()
{
    // From the menu and the toolbar: the own company (1 when none is chosen),
    // kept and modeless.
    Telas::Abridor pagar;
    pagar.empresa = true;
    pagar.mantida = true;
    Telas::registraAbridor(QStringLiteral("TfrmPagarCad"), pagar);
    Telas::registraAbridor(QStringLiteral("TfrmFluxoCaixaCad"), pagar);
}

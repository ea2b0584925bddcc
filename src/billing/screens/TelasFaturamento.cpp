#include "billing/screens/TelasFaturamento.h"

#include "billing/screens/ExamesAlteraValor.h"
#include "billing/screens/FaturamentoParte.h"
#include "billing/screens/RelFaturamento.h"
#include "billing/screens/RelFaturamentoTipo.h"
#include "billing/screens/RelRecibo.h"
#include "billing/screens/RelatoriosFaturamento.h"
#include "billing/screens/SelCliFat.h"
#include "core/RegistroServicos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFaturamento.h"
#include "platform/report/view/PreviewView.h"

#include <QVariantMap>

void registraTelasFaturamento()
{
    Telas::registra(
        Chaves::RelFaturamentoTipo, [](QWidget* parent) -> QWidget* { return new TfrmRelFaturamentoTipo(parent); });
    Telas::registra(Chaves::RelFaturamento, Telas::fabricaComDM<TfrmRelFaturamento>());
    Telas::registraTela<TfrmSelCliFat>(Chaves::SelecaoClientesFaturamento);
    Telas::registra(QStringLiteral("TfrmExamesAlteraValor"), Telas::fabricaComDM<TfrmExamesAlteraValor>());
    RelatoriosFaturamento::registra(); // "Faturamento.Imprime"

    Telas::registra(Chaves::FaturamentoParte, Telas::fabricaComDM<TfrmFaturamentoParte>());

    // The receipts: from the menu (company 1 when none is selected) and from
    // the record print dispatcher, which sets the screen's properties.
    Telas::registra(Chaves::RelRecibo, Telas::fabricaComDM<TfrmRelRecibo>());
    Telas::Abridor recibo;
    recibo.empresa = true;
    Telas::registraAbridor(QStringLiteral("TfrmRelRecibo"), recibo);

    // The record editor hands the record (ID_CLIENTE, ID_EMPREGADO, ID_FICHA)
    // in the request's value and reads the stored clinical value back.
    Telas::Abridor valores;
    valores.prepara = [](Telas::Pedido& p, QWidget* w) {
        const QVariantMap f = p.valor.toMap();
        if (auto* t = qobject_cast<TfrmExamesAlteraValor*>(w))
            t->defineFicha(f.value(QStringLiteral("ID_CLIENTE")).toInt(),
                f.value(QStringLiteral("ID_EMPREGADO")).toInt(), f.value(QStringLiteral("ID_FICHA")).toInt());
    };
    valores.lido = [](Telas::Pedido& p, QWidget* w) {
        if (w->property("valorExameClinico").isValid())
            p.valor = w->property("valorExameClinico");
    };
    Telas::registraAbridor(QStringLiteral("TfrmExamesAlteraValor"), valores);

    // The listings of the billing screen go to the shared preview.
    Servicos::registra<void(const zk::report::PreparedReport&, const QString&)>(
        QStringLiteral("Faturamento.MostraRelatorio"),
        [](const zk::report::PreparedReport& r, const QString& titulo) { zk::report::showPreview(r, titulo); });
}

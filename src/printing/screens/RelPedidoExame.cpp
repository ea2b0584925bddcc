/*
 * Builds the dialog that previews the exam request of a saved record under a chosen grouping. The
 * choice lives only in the radio group: agrupamento reads it, and confirma hands it to monta,
 * which turns the record's context and the grouping into a report. The base class must have
 * received a context first, otherwise confirma ends after the base's message.
 */
#include "printing/screens/RelPedidoExame.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"
#include "printing/AutorizacaoExames.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ImpressaoFicha;

TfrmRelPedidoExame::TfrmRelPedidoExame(TDMBase& dm, QWidget* parent)
    : TelaImpressaoFicha(dm, parent)
{
    setObjectName(QStringLiteral("frmRelPedidoExame"));
    setWindowTitle(QStringLiteral("Pedido de Exames"));
    auto* v = new QVBoxLayout(this);
    rgAgrupar = new QGroupBox(QStringLiteral("Agrupamento"), this);
    rgAgrupar->setObjectName(QStringLiteral("rgAgrupar"));
    auto* g = new QVBoxLayout(rgAgrupar);
    grupoAgrupar = opcoes(rgAgrupar, g,
        { QStringLiteral("Não agrupar"), QStringLiteral("Agrupar por Convênio"),
            QStringLiteral("Agrupar por Categoria") },
        QStringLiteral("rbAgrupar"));
    v->addWidget(rgAgrupar);
    bbConfirma = botao("bbConfirma", QStringLiteral("&Confirma"));
    bbFechar = botao("bbFechar", QStringLiteral("&Fechar"));
    linhaBotoes(v, { bbConfirma }, bbFechar);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelPedidoExame::confirma);
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

AgrupamentoPedido TfrmRelPedidoExame::agrupamento() const
{
    // checkedId gives -1 when no button is ticked, and the max turns that into 0, the first
    // option. The ids are the caption positions set by opcoes, so the order of the captions must
    // follow the enum's values.
    return static_cast<AgrupamentoPedido>(std::max(0, grupoAgrupar->checkedId()));
}

void TfrmRelPedidoExame::defineAgrupamento(AgrupamentoPedido a)
{
    grupoAgrupar->button(static_cast<int>(a))->setChecked(true);
}

zk::report::PreparedReport TfrmRelPedidoExame::monta(AgrupamentoPedido a) const
{
    return relatorioPedido(m_dm.dbTolvane(), fichaGravada(), a, hoje(), m_dm.Cliente_Avulso_Particular);
}

bool TfrmRelPedidoExame::confirma()
{
    if (semFicha())
        return false;
    bool ok = false;
    // Read once, so that the report and its title use the same grouping.
    const AgrupamentoPedido a = agrupamento();
    // Only showPreview changes ok, so a report that fails while being built leaves the result
    // false.
    Dialogos::protege([&] { ok = zk::report::showPreview(monta(a), tituloPedido(a)); });
    return ok;
}

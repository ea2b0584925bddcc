/*
 * Collects the choices for the exam statistics, runs the count and shows the result in a preview.
 * The constructor builds the form and fills in its defaults and the holdings, and mudaSelecao then
 * shows the client or the holding box to suit the radio choice. Confirming takes one snapshot of
 * the widgets through filtro, has the year checked, counts, builds the report and opens it.
 */
#include "exam_reports/screens/RelEstExames.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/screens/OpcoesTelaExames.h"
#include "platform/report/view/PreviewView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace RE = RelEstExames;
namespace O = OpcoesTelaExames;

TfrmRelEstExames::TfrmRelEstExames(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    QVBoxLayout* v = O::moldura(this, "TfrmRelEstExames", QStringLiteral("Estatístico de Exames"));
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane());
    edtAnoBase = f.number({ .name = QStringLiteral("edtAnoBase"), .label = QStringLiteral("Ano Base"), .length = 4 });
    rgImprimir = O::grupo(this, v, "rgImprimir", QStringLiteral("Seleção"),
        { QStringLiteral("Todos"), QStringLiteral("Cliente Epecifico"), QStringLiteral("Holding") }, 0, true);
    auto* area2 = new QWidget(this);
    v->addWidget(area2);
    Formulario f2(area2, dm.dbTolvane());
    cbCliente = O::clientes(f2, dm, "cbCliente", false, false);
    cbCliente->setCurrentIndex(0);
    f2.newRow();
    cbHolding = f2.options({ .name = QStringLiteral("cbHolding"), .label = QStringLiteral("Holding") }, {});
    cbHolding->setMinimumContentsLength(40);
    cgExamesPendentes
        = O::marca(this, v, "cgExamesPendentes", QStringLiteral("Não processar exames complementares pendentes"));
    cgExcluirTipo = O::marca(
        this, v, "cgExcluirTipo", QStringLiteral("Excluir os clientes tipo: (") + dm.Cliente_Avulso_Particular + u')');

    // The year comes from dm.Data_Atual; the computer's clock is used only when that date is
    // invalid.
    edtAnoBase->setText(
        QString::number(dm.Data_Atual.date().isValid() ? dm.Data_Atual.date().year() : QDate::currentDate().year()));
    // The result is not tested: after a failed read the dialog still opens, and a holding box
    // without entries gives id 0 in filtro.
    O::protegeEspera([&] {
        for (const RE::Opcao& o : RE::holdings(dm.dbTolvane()))
            cbHolding->addItem(o.texto, o.id);
    });
    connect(rgImprimir, &QButtonGroup::idToggled, this, [this] { mudaSelecao(); });
    // The initial radio choice was made before the signal was connected, so the boxes are matched
    // to it here.
    mudaSelecao();
    O::rodape(this, v, [this] { confirma(); });
    edtAnoBase->setFocus();
}

// Works from the checked id alone, so it may run twice for one change, as Qt signals both the
// released and the pressed button. Id 0 hides both boxes.
void TfrmRelEstExames::mudaSelecao()
{
    zk::grid::FormBuilder::setFieldVisible(cbCliente, rgImprimir->checkedId() == 1);
    zk::grid::FormBuilder::setFieldVisible(cbHolding, rgImprimir->checkedId() == 2);
}

RE::Filtro TfrmRelEstExames::filtro() const
{
    RE::Filtro f;
    f.anoBase = edtAnoBase->text().trimmed().toInt();
    // The ids 0, 1 and 2 are cast directly, so the entries of rgImprimir must keep the order of
    // the RE::Selecao values.
    f.selecao = RE::Selecao(rgImprimir->checkedId());
    // Client and holding are both copied even while their box is hidden; selecao tells which one
    // was asked for.
    f.idCliente = cbCliente->currentData().toInt();
    f.nomeCliente = cbCliente->currentText();
    f.idHolding = cbHolding->currentData().toInt();
    f.descHolding = cbHolding->currentText();
    f.naoPendentes = cgExamesPendentes->isChecked();
    f.excluirAvulso = cgExcluirTipo->isChecked();
    f.nomeAvulso = m_dm.Cliente_Avulso_Particular;
    return f;
}

bool TfrmRelEstExames::confirma()
{
    const RE::Filtro f = filtro();
    if (const auto r = RE::recusa(f.anoBase)) {
        Dialogos::erro(*r);
        edtAnoBase->setFocus();
        return false;
    }
    auto& c = m_dm.dbTolvane();
    zk::report::PreparedReport r;
    if (!O::protegeEspera([&] {
            const RE::Dados d = RE::conta(c, m_dm.sessao().IdEmpresaSel, f, Geral::progressoDaEspera());
            r = RE::relatorio(d, f, RelatoriosExames::nomeEmpresa(c, m_dm.sessao().IdEmpresaSel));
        }))
        return false;
    zk::report::showPreview(r, QStringLiteral("Relatório Estatístico de Exames"));
    return true;
}

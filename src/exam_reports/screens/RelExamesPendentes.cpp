/*
 * Collects a client, a period and one exam or all of them, then selects the pending exams and
 * previews them as a report. The constructor builds the fields and loads the exam list, filtro()
 * turns them into a plain filter, and confirma() runs the chain: date check, refusal, selection,
 * report, preview. A stage that fails ends the chain, so nothing is previewed from a partial run.
 */
#include "exam_reports/screens/RelExamesPendentes.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "exam_reports/FiltroRelatorio.h"
#include "exam_reports/RelExamesRealizadosCompl.h"
#include "exam_reports/screens/OpcoesTelaExames.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace RP = RelExamesPendentes;
namespace O = OpcoesTelaExames;

TfrmRelExamesPendentes::TfrmRelExamesPendentes(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    auto& c = dm.dbTolvane();
    QVBoxLayout* v = O::moldura(this, "TfrmRelExamesPendentes", QStringLiteral("Exames Pendentes"));
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, c);
    // The client chosen is the program's; by the id the list carries.
    cbCliente = O::clientes(f, dm, "cbCliente", true, true);
    f.newRow();
    f.beginCell(QStringLiteral("Data Inicial"));
    edtDataInicial = f.date({ .name = QStringLiteral("edtDataInicial") });
    edtDataFinal = f.date({ .name = QStringLiteral("edtDataFinal"), .label = QStringLiteral("Data Final") });
    f.endCell();
    f.newRow();
    cbExame = f.options({ .name = QStringLiteral("cbExame"), .label = QStringLiteral("Exame") }, {});
    cbExame->setMinimumContentsLength(40);
    O::protegeEspera([&] {
        cbExame->addItem(QStringLiteral("Todos"), QString());
        for (const auto& [codigo, descricao] : RelExamesRealizadosCompl::exames(c, dm.sessao().IdEmpresaSel))
            cbExame->addItem(descricao, codigo);
    });
    O::rodape(this, v, [this] { confirma(); });
    edtDataInicial->setFocus();
}

// Ids and codes come from the items' data, names from their visible text. With no client selected
// currentData() is an invalid QVariant, so idCliente becomes 0.
RP::Filtro TfrmRelExamesPendentes::filtro() const
{
    RP::Filtro f;
    f.inicial = edtDataInicial->date();
    f.final_ = edtDataFinal->date();
    f.idCliente = cbCliente->currentData().toInt();
    f.nomeCliente = cbCliente->currentText();
    f.codigoExame = cbExame->currentData().toString();
    f.textoExame = cbExame->currentText();
    return f;
}

bool TfrmRelExamesPendentes::confirma()
{
    if (!Geral::DatasDigitadasValidas({ { edtDataInicial, QStringLiteral("Data Inicial Inválida") },
            { edtDataFinal, QStringLiteral("Data Final Inválida") } }))
        return false;
    // One copy of the filter serves the refusal, the selection and the report, so the report
    // describes the same choices its rows were selected by.
    const RP::Filtro f = filtro();
    if (const auto r = RP::recusa(f)) {
        Dialogos::erro(*r);
        edtDataInicial->setFocus();
        return false;
    }
    auto& c = m_dm.dbTolvane();
    // A cancelled selection still returns normally, with cancelado set in its data, so the outcome
    // is tested again after the protected call.
    RP::Dados d;
    if (!O::protegeEspera([&] { d = RP::seleciona(c, m_dm.sessao().IdEmpresaSel, f, Geral::progressoDaEspera()); }))
        return false;
    if (!O::segue(d.cancelado, d.linhas.isEmpty()))
        return false;
    zk::report::PreparedReport r;
    if (!O::protegeEspera(
            [&] { r = RP::relatorio(d, f, RelatoriosExames::nomeEmpresa(c, m_dm.sessao().IdEmpresaSel)); }))
        return false;
    zk::report::showPreview(r, QStringLiteral("Relatório de Exames Pendentes"));
    return true;
}

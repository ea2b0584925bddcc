/*
 * Gathers the vaccination report's options, runs it on the interface thread with live progress,
 * and previews the result. Confirming reads the options into a filter, RV::gera fills the data
 * while calling back with progress, and RV::monta builds the pages from that data and the same
 * filter. The client or holding mode decides which rows and progress bar are visible. Choosing a
 * client here changes the application's selected client, so the earlier one is kept from
 * construction and put back on closing.
 */
#include "catalogues/screens/RelVacinacaoTela.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ComboClientes.h"
#include "platform/common/Error.h"
#include "platform/report/view/PreviewView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace RV = RelVacinacao;

TfrmRelVacinacao::TfrmRelVacinacao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_clienteAnterior(dm.cliente().id())
{
    setObjectName(QStringLiteral("frmRelVacinacao"));
    setWindowTitle(QStringLiteral("Relatório de Vacinação"));
    auto* v = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    // Each list as wide as its longest name.
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    lRotCliente = new QLabel(QStringLiteral("Cliente"), this);
    form->addRow(lRotCliente, cbCliente);
    cbHolding = new QComboBox(this);
    cbHolding->setObjectName(QStringLiteral("cbHolding"));
    lRotHolding = new QLabel(QStringLiteral("Holding"), this);
    form->addRow(lRotHolding, cbHolding);
    cbVacina = new QComboBox(this);
    cbVacina->setObjectName(QStringLiteral("cbVacina"));
    form->addRow(QStringLiteral("Vacina"), cbVacina);
    v->addLayout(form);

    auto* meio = new QHBoxLayout;
    auto* rgSituacao = new QGroupBox(QStringLiteral("Situação"), this);
    rgSituacao->setObjectName(QStringLiteral("rgSituacao"));
    auto* ls = new QVBoxLayout(rgSituacao);
    m_situacao = new QButtonGroup(this);
    const QStringList situacoes { QStringLiteral("Todos"), QStringLiteral("Sem Lançamento (S.L.)"),
        QStringLiteral("Ciclo Incompleto (C.T.)"), QStringLiteral("Em Dia (E.D.)"), QStringLiteral("Vencida (V.C.)"),
        QStringLiteral("Reforço Insuficiente (R.I.)"), QStringLiteral("Ciclo Irregular (C.I.)") };
    for (int i = 0; i < situacoes.size(); ++i) {
        auto* r = new QRadioButton(situacoes.at(i), rgSituacao);
        r->setObjectName(QStringLiteral("rbSituacao%1").arg(i));
        m_situacao->addButton(r, i);
        ls->addWidget(r);
    }
    // The group is exclusive and starts with a button checked, so checkedId always has a real id
    // to return.
    m_situacao->button(0)->setChecked(true);
    meio->addWidget(rgSituacao);

    auto* direita = new QVBoxLayout;
    auto* rgModo = new QGroupBox(QStringLiteral("Imprimir por"), this);
    auto* lm = new QVBoxLayout(rgModo);
    // Radio buttons exclude each other within one parent. Separate group boxes keep this pair
    // independent of the "Analitico"/"Sintético" pair and of the situations.
    rbCliente = new QRadioButton(QStringLiteral("Cliente"), rgModo);
    rbCliente->setObjectName(QStringLiteral("rbCliente"));
    rbHolding = new QRadioButton(QStringLiteral("Holding"), rgModo);
    rbHolding->setObjectName(QStringLiteral("rbHolding"));
    rbCliente->setChecked(true);
    lm->addWidget(rbCliente);
    lm->addWidget(rbHolding);
    direita->addWidget(rgModo);
    rgTipo = new QGroupBox(QStringLiteral("Tipo de Impressão"), this);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto* lt = new QVBoxLayout(rgTipo);
    rbAnalitico = new QRadioButton(QStringLiteral("Analitico"), rgTipo);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico = new QRadioButton(QStringLiteral("Sintético"), rgTipo);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbAnalitico->setChecked(true);
    lt->addWidget(rbAnalitico);
    lt->addWidget(rbSintetico);
    direita->addWidget(rgTipo);
    cbResumo = new QCheckBox(QStringLiteral("Imprimir resumo"), this);
    cbResumo->setObjectName(QStringLiteral("cbResumo"));
    cbResumo->setChecked(true);
    direita->addWidget(cbResumo);
    direita->addStretch();
    meio->addLayout(direita);
    v->addLayout(meio);

    gbStatus = new QGroupBox(QStringLiteral("Status"), this);
    gbStatus->setObjectName(QStringLiteral("gbStatus"));
    auto* lst = new QVBoxLayout(gbStatus);
    lCliente = new QLabel(gbStatus);
    lStatus = new QLabel(gbStatus);
    pbVacina = new QProgressBar(gbStatus);
    lst->addWidget(lCliente);
    lst->addWidget(lStatus);
    lst->addWidget(pbVacina);
    lHolding = new QLabel(QStringLiteral("(%) Holding"), gbStatus);
    pbHolding = new QProgressBar(gbStatus);
    lst->addWidget(lHolding);
    lst->addWidget(pbHolding);
    // Stays hidden until confirma starts a run.
    gbStatus->hide();
    v->addWidget(gbStatus);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* bbConfirma = new QPushButton(QStringLiteral("&Confirma"), this);
    bbConfirma->setObjectName(QStringLiteral("bbConfirma"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(bbConfirma);
    botoes->addWidget(bbFecha);
    v->addLayout(botoes);

    auto& c = dm.dbTolvane();
    // One guard covers all three lists, loaded in turn: a failure in the clients also leaves the
    // holdings and vaccines empty, but the dialog still opens.
    try {
        Geral::ProcessaComboBoxClientes(cbCliente, false, dm);
        Geral::Aguarde(QStringLiteral("Processando Holdings"));
        for (const RV::Opcao& h : RV::holdings(c))
            cbHolding->addItem(h.descricao, h.id);
        // Being first, this entry is current from the start, and its id 0 is what the filter
        // carries when no single vaccine is chosen.
        cbVacina->addItem(QStringLiteral("Todas"), 0);
        for (const RV::Opcao& o : RV::vacinasControladas(c))
            cbVacina->addItem(o.descricao, o.id);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        // The failure may come while the holdings message is up, so it is taken down before the
        // error is shown.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }

    Geral::LigaAoClienteSelecionado(cbCliente, m_dm);
    // Listening to this button alone is enough: it toggles both when it is chosen and when
    // "Cliente" replaces it.
    connect(rbHolding, &QRadioButton::toggled, this, [this] { mudaModo(); });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmRelVacinacao::confirma);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // The connection reports only later changes, so the first layout, in client mode, is set here.
    mudaModo();
}

// Swaps the client row for the holding row, together with the print type and the holding's
// progress bar, which have a use only in holding mode. Returning to client mode also checks
// "Analitico", so a "Sintético" chosen earlier does not come back unseen when holding mode is
// picked again.
void TfrmRelVacinacao::mudaModo()
{
    const bool holding = rbHolding->isChecked();
    cbHolding->setVisible(holding);
    lRotHolding->setVisible(holding);
    rgTipo->setVisible(holding);
    lHolding->setVisible(holding);
    pbHolding->setVisible(holding);
    cbCliente->setVisible(!holding);
    lRotCliente->setVisible(!holding);
    if (!holding)
        rbAnalitico->setChecked(true);
}

// Both ids are filled in whatever the mode, and `holding` tells which of them counts. A box with
// nothing in it gives id 0.
RV::Filtro TfrmRelVacinacao::filtro() const
{
    RV::Filtro f;
    f.holding = rbHolding->isChecked();
    f.idCliente = cbCliente->currentData().toInt();
    f.idHolding = cbHolding->currentData().toInt();
    f.descHolding = cbHolding->currentText();
    f.idVacina = cbVacina->currentData().toInt();
    f.situacao = m_situacao->checkedId();
    f.resumo = cbResumo->isChecked();
    return f;
}

bool TfrmRelVacinacao::agrupado() const
{
    // "Sintético" alone is not enough: the grouped layout exists only for a holding.
    return rbHolding->isChecked() && rbSintetico->isChecked();
}

void TfrmRelVacinacao::confirma()
{
    // Read once and given to both gera and monta, so the data and its pages rest on the same
    // filter values even if an option changes while events are handled during the run.
    const RV::Filtro f = filtro();
    gbStatus->show();
    RV::Dados d;
    try {
        d = RV::gera(m_dm.dbTolvane(), f, m_dm.Data_Atual.date(), false, [this](const RV::Progresso& p) {
            lCliente->setText(QStringLiteral("Cliente: ") + p.cliente);
            lStatus->setText(p.linha);
            pbVacina->setValue(p.porcento);
            pbHolding->setValue(p.porcentoHolding);
            // The report runs on this thread, so without handling events here the labels and bars
            // would not repaint until it ended.
            QApplication::processEvents();
        });
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        gbStatus->hide();
        Dialogos::erro(e.message());
        return;
    }
    // Tested before the empty check, so a cancelled run is not reported as having found no
    // records.
    if (d.cancelado) {
        Dialogos::informacao(QStringLiteral("Processo Cancelado..."), QStringLiteral("Atenção"));
        return;
    }
    gbStatus->hide();
    // With no detail rows there is nothing to lay out, so a message takes the place of the
    // preview.
    if (d.detalhe.isEmpty()) {
        Dialogos::erro(QStringLiteral("Não existem registros nestes parâmetros"));
        return;
    }
    // A guard of its own, since building the pages also queries the company's name and can fail
    // after the data was read.
    try {
        zk::report::showPreview(
            RV::monta(d, f, agrupado(), RV::nomeEmpresa(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel)),
            QStringLiteral("Relatório da Vacinação"));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Accepting, rejecting and closing the window all end here, so the client is put back on each of
// those ways out.
void TfrmRelVacinacao::done(int r)
{
    // The main window's client is the one it had before the report.
    Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAnterior); });
    QDialog::done(r);
}

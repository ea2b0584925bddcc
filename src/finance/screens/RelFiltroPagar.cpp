/*
 * The filter form shared by the payables reports, with two helpers for other report windows. A
 * derived constructor calls constroi to build the widgets, the first show loads the lists, and
 * "&Confirma" checks the period before calling the derived confirma. That method reads filtro()
 * and agrupamento() and passes its work to mostraRelatorio, which handles the wait, the errors,
 * the empty result and the preview.
 */
#include "finance/screens/RelFiltroPagar.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/Pagar.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kTodos = QStringLiteral("Todos");

void enche(QComboBox* c, const QStringList& l)
{
    c->clear();
    c->addItems(QStringList { kTodos } + l);
    c->setCurrentIndex(0);
}

QString escolhido(const QComboBox* c)
{
    return c->currentIndex() <= 0 ? QString() : c->currentText();
}

} // namespace

// `janela` is the context of the connection, so `confirma` is not called after the window is
// destroyed. The confirm button has ActionRole and does not close the window, which lets the user
// change the filter and run again.
void botoesConfirmaFecha(QDialog* janela, QBoxLayout* v, std::function<void()> confirma)
{
    auto* botoes = new QDialogButtonBox;
    QPushButton* ok = botoes->addButton(QStringLiteral("&Confirma"), QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("bbConfirma"));
    QPushButton* fecha = botoes->addButton(QStringLiteral("Fecha"), QDialogButtonBox::RejectRole);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    v->addWidget(botoes);
    QObject::connect(ok, &QPushButton::clicked, janela, std::move(confirma));
    QObject::connect(fecha, &QPushButton::clicked, janela, &QDialog::reject);
}

// Three outcomes: a failure, which protege has reported; success with no report, which shows
// `semRegistros`; and a report, which goes to the preview.
void mostraRelatorio(const QString& espera, const QString& semRegistros, const QString& titulo,
    const std::function<std::optional<zk::report::PreparedReport>()>& monta)
{
    std::optional<zk::report::PreparedReport> r;
    const bool ok = Dialogos::protege([&] {
        Geral::Aguarde(espera);
        // Ends the wait on return and on an exception alike, before any message or preview
        // appears.
        struct Fim {
            ~Fim() { Geral::Aguarde(QString()); }
        } fim;
        r = monta();
    });
    if (!ok)
        return;
    if (!r) {
        Dialogos::mensagem(QStringLiteral("Atenção"), semRegistros, Dialogos::Icone::Informacao);
        return;
    }
    zk::report::showPreview(*r, titulo);
}

// Only stores the settings. The widgets wait for constroi, because that calls the virtual
// montaExtras, which cannot reach the derived class from here.
TfrmRelFiltroPagar::TfrmRelFiltroPagar(TDMBase& dm, const QString& titulo, const QString& rotuloAgrupamento,
    const QStringList& agrupamentos, bool comDocumento, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_rotuloAgrupamento(rotuloAgrupamento)
    , m_agrupamentos(agrupamentos)
    , m_comDocumento(comDocumento)
{
    setWindowTitle(titulo);
}

// To be called once, from the derived constructor. The list of groupings must not be empty, since
// its first button is checked at the end.
void TfrmRelFiltroPagar::constroi()
{
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    Formulario f(area, m_dm.dbTolvane(), 2);
    edtDataIni = f.date({ .name = "edtDataIni", .label = "Data Inicial" });
    edtDataFim = f.date({ .name = "edtDataFim", .label = "Data Final" });
    // Without the document box edtDocumento stays null, which filtro tests before reading it.
    if (m_comDocumento) {
        edtDocumento = f.text({ .name = "edtDocumento", .label = "Documento", .length = 20 });
        f.newRow();
    }
    const QList<zk::grid::Option> todos = zk::grid::Option::texts({ kTodos });
    cbFornec = f.options({ .name = "cbFornec", .label = "Fornecedor", .span = 2 }, todos);
    cbConta = f.options({ .name = "cbConta", .label = "Conta", .span = 2 }, todos);
    cbCentroCusto = f.options({ .name = "cbCentroCusto", .label = "Centro de Custo", .span = 2 }, todos);
    cbHistorico = f.options({ .name = "cbHistorico", .label = "Histórico", .span = 2 }, todos);
    auto* grupo = new QGroupBox;
    grupo->setObjectName(QStringLiteral("rgTipoRelatorio"));
    auto* g = new QVBoxLayout(grupo);
    for (int i = 0; i < m_agrupamentos.size(); ++i) {
        auto* r = new QRadioButton(m_agrupamentos[i]);
        r->setObjectName(QStringLiteral("rbAgrupamento%1").arg(i));
        g->addWidget(r);
        m_grupos << r;
    }
    m_grupos.first()->setChecked(true);
    f.add(grupo, m_rotuloAgrupamento, 2, m_grupos.first());
    montaExtras(f);

    botoesConfirmaFecha(this, v, [this] {
        // A period box holding text that is no date must not run as an open bound.
        if (Geral::DatasDigitadasValidas({ { edtDataIni, QStringLiteral("Data Inicial Inválida") },
                { edtDataFim, QStringLiteral("Data Final Inválida") } }))
            confirma();
    });
    NavegacaoTeclas::instala(this);
}

void TfrmRelFiltroPagar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    carregaListas();
    edtDataIni->setFocus();
}

// All four lists come from one call; if it fails, none of them is touched.
void TfrmRelFiltroPagar::carregaListas()
{
    Pagar::OpcoesFiltro o;
    if (!Dialogos::protege([&] { o = Pagar::opcoesFiltro(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel); }))
        return;
    enche(cbFornec, o.fornecedores);
    enche(cbConta, o.contas);
    enche(cbCentroCusto, o.centrosCusto);
    enche(cbHistorico, o.historicos);
}

// Collects the boxes into a new filter. It reaches the database through resolve, so the reports
// call it inside the function given to mostraRelatorio, where a failure is reported.
RelatorioCustos::Filtro TfrmRelFiltroPagar::filtro()
{
    RelatorioCustos::Filtro f;
    // A reference into `f`: what is set through `cr`, resolve's changes included, is part of the
    // filter returned.
    Pagar::Criterios& cr = f.criterios;
    cr.inicio = edtDataIni->date();
    cr.fim = edtDataFim->date();
    if (edtDocumento)
        f.documento = edtDocumento->text().trimmed();
    cr.fornecedor = escolhido(cbFornec);
    cr.conta = escolhido(cbConta);
    cr.centroCusto = escolhido(cbCentroCusto);
    cr.historico = escolhido(cbHistorico);
    Pagar::resolve(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, cr);
    return f;
}

// The position of the checked button, which the reports cast to their own enum. The buttons share
// a parent, so Qt keeps one checked at most; 0, the ungrouped report, is the fallback.
int TfrmRelFiltroPagar::agrupamento() const
{
    for (int i = 0; i < m_grupos.size(); ++i)
        if (m_grupos[i]->isChecked())
            return i;
    return 0;
}

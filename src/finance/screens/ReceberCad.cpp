/*
 * Shows a company's receivables in a grid, one of them in detail on a second page, and opens a
 * colour legend and a print dialog from it. The first show loads the rows into m_linhas and fills
 * the grid in the same order, so the grid's current row is also the index mostraAtual uses to find
 * the instalment. A page change triggers that method, which copies the loaded fields and queries
 * the rest. In the print dialog, leaving a date box corrects and checks it, and confirming builds
 * the report under a wait window before the preview opens.
 */
#include "finance/screens/ReceberCad.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/DatasDigitadas.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/ImpressaoRelatoriosFinanceiro.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace LR = ListaReceber;

namespace {

// The button has no parent here; the layout it is added to hands it to the dialog, which then
// deletes it.
QPushButton* botao(const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default, so without this Enter could click one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Widgets come first and connections last: adding the first tab already emits currentChanged, and
// mostraAtual needs the labels to exist. No rows are read here; that waits for showEvent.
TfrmReceberCad::TfrmReceberCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmReceberCad"));
    setWindowTitle(QStringLiteral("Contas a Receber"));
    resize(900, 560);
    auto* v = new QVBoxLayout(this);
    pcReceber = new QTabWidget;
    pcReceber->setObjectName(QStringLiteral("pcReceber"));
    v->addWidget(pcReceber);

    // The six columns must keep the order of `textos` in carrega, which fills cells by position.
    grid = new QTableWidget(0, 6);
    grid->setObjectName(QStringLiteral("grdReceber"));
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("Vencimento"), QStringLiteral("Contrato"), QStringLiteral("Serviço"),
            QStringLiteral("Histórico"), QStringLiteral("Valor"), QStringLiteral("Observação") });
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns 3 and 5, "Histórico" and "Observação", share the spare width; the others fit their
    // contents.
    grid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    pcReceber->addTab(grid, QStringLiteral("Listagem"));

    auto* visao = new QWidget;
    visao->setObjectName(QStringLiteral("tsVisualizacao"));
    auto* g = new QGridLayout(visao);
    // Adds one caption and value pair on grid row `linha` and returns the value label, which
    // mostraAtual fills later. The text can be selected with the mouse for copying, and long
    // values wrap.
    const auto campo = [&](const QString& rotulo, const char* nome, int linha) {
        auto* r = new QLabel(rotulo);
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(nome));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
        r->setBuddy(l);
        g->addWidget(r, linha, 0, Qt::AlignRight | Qt::AlignTop);
        g->addWidget(l, linha, 1);
        return l;
    };
    lContrato = campo(QStringLiteral("Contrato:"), "lContrato", 0);
    lServico = campo(QStringLiteral("Serviço:"), "lServico", 1);
    lParcela = campo(QStringLiteral("Parcela:"), "lParcela", 2);
    lCliente = campo(QStringLiteral("Cliente:"), "lCliente", 3);
    lValor = campo(QStringLiteral("Valor:"), "lValor", 4);
    lVencimento = campo(QStringLiteral("Data Vencimento:"), "lVencimento", 5);
    lCentroCusto = campo(QStringLiteral("Centro de Custo:"), "lCentroCusto", 6);
    lObs = campo(QStringLiteral("Obs:"), "lObs", 7);
    g->setColumnStretch(1, 1);
    // The fields occupy rows 0 to 7; the empty row 8 takes the spare height and keeps them
    // together at the top.
    g->setRowStretch(8, 1);
    pcReceber->addTab(visao, QStringLiteral("Visualização"));

    auto* botoes = new QHBoxLayout;
    QPushButton* imprime = botao(QStringLiteral("Imprime"), "bbImprime");
    QPushButton* legenda = botao(QStringLiteral("Legenda"), "bbLegenda");
    bbMaximiza = botao(QStringLiteral("Maximiza"), "bbMaximiza");
    bbRestaura = botao(QStringLiteral("Restaura"), "bbRestaura");
    // Only one of the pair is visible at a time; the click handlers below swap them along with the
    // window state.
    bbRestaura->hide();
    QPushButton* fecha = botao(QStringLiteral("Fecha"), "bbFecha");
    fecha->setToolTip(QStringLiteral("Fecha"));
    botoes->addWidget(imprime);
    botoes->addWidget(legenda);
    botoes->addStretch();
    // The visible one of the two stands 5 pixels left of the close button.
    auto* par = new QHBoxLayout;
    par->setSpacing(5);
    par->addWidget(bbMaximiza);
    par->addWidget(bbRestaura);
    par->addWidget(fecha);
    botoes->addLayout(par);
    v->addLayout(botoes);

    connect(imprime, &QPushButton::clicked, this, [this] {
        // A modal dialog on the stack: exec() blocks until it closes, and it is destroyed on
        // leaving the handler, before its parent.
        TfrmReceberCadImp d(m_dm, this);
        d.exec();
    });
    connect(legenda, &QPushButton::clicked, this, [this] {
        TfrmReceberLegenda d(this);
        d.exec();
    });
    connect(bbMaximiza, &QPushButton::clicked, this, [this] {
        showMaximized();
        bbMaximiza->hide();
        bbRestaura->show();
    });
    connect(bbRestaura, &QPushButton::clicked, this, [this] {
        showNormal();
        bbRestaura->hide();
        bbMaximiza->show();
    });
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // The double click has already made its row current, so switching the page is enough:
    // currentChanged then runs mostraAtual for that row.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { pcReceber->setCurrentIndex(1); });
    connect(pcReceber, &QTabWidget::currentChanged, this, [this] { mostraAtual(); });
    NavegacaoTeclas::instala(this);
}

// Show events can come again, for instance when a minimised window is restored. m_carregado limits
// the load to the first one and is set before carrega, so a failed load is not repeated by a later
// show.
void TfrmReceberCad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_carregado)
        return;
    m_carregado = true;
    pcReceber->setCurrentIndex(0);
    carrega();
}

// Reads the instalments of the selected company and fills the grid. When the read fails, protege
// returns false and the grid is left as it was.
void TfrmReceberCad::carrega()
{
    if (!Dialogos::protege([&] { m_linhas = LR::lista(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel); }))
        return;
    grid->setRowCount(int(m_linhas.size()));
    // Grid row i shows m_linhas[i]. mostraAtual relies on this, so sorting or filtering the grid
    // alone would make it show another instalment.
    for (int i = 0; i < m_linhas.size(); ++i) {
        const LR::Linha& l = m_linhas[i];
        const QStringList textos { l.vencimento.toString(QStringLiteral("dd/MM/yyyy")), QString::number(l.contrato),
            l.servico, l.historico, l.valor.toTexto(), l.obs };
        // One mark, worked out from three fields of the instalment, gives the colours for the
        // whole row.
        const LR::Cores c = LR::cores(LR::marca(l.faturamentoFuturo, l.entrada, l.avista));
        for (int k = 0; k < textos.size(); ++k) {
            auto* item = new QTableWidgetItem(textos[k]);
            // The contract number and the value are right-aligned, as numbers.
            if (k == 1 || k == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // An invalid QColor means the mark sets no such colour, and the cell keeps the grid's
            // own.
            if (c.texto.isValid())
                item->setForeground(c.texto);
            if (c.fundo.isValid())
                item->setBackground(c.fundo);
            grid->setItem(i, k, item);
        }
    }
    // Makes a row current, so that opening the view page without a click shows the first
    // instalment.
    if (!m_linhas.isEmpty())
        grid->selectRow(0);
}

// Fills the view page from the grid's current row. It runs on each page change, in both
// directions, and takes most fields from m_linhas; the client and the cost centre need a query.
void TfrmReceberCad::mostraAtual()
{
    const int i = grid->currentRow();
    // currentRow() is -1 when no row is current, as with an empty list; the labels are cleared so
    // no earlier instalment stays on view.
    if (i < 0 || i >= m_linhas.size()) {
        for (QLabel* l : { lContrato, lServico, lParcela, lCliente, lValor, lVencimento, lCentroCusto, lObs })
            l->clear();
        return;
    }
    const LR::Linha& l = m_linhas[i];
    lContrato->setText(QString::number(l.contrato));
    lServico->setText(l.servico);
    // An instalment number that is absent shows as blank, not as 0.
    lParcela->setText(l.parcela ? QString::number(*l.parcela) : QString());
    lValor->setText(l.valor.toTexto());
    lVencimento->setText(l.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    lObs->setText(l.textoHistorico);
    // Starts from default values: if the query fails, the two labels below are not left with the
    // client and cost centre of the row viewed before.
    LR::Detalhe d;
    Dialogos::protege([&] { d = LR::detalhe(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, l); });
    lCliente->setText(d.cliente);
    lCentroCusto->setText(d.centroCusto);
}

// Builds one line per entry of LR::legenda(): a sample painted in the entry's colours and, beside
// it, the meaning.
TfrmReceberLegenda::TfrmReceberLegenda(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceberLegenda"));
    setWindowTitle(QStringLiteral("Legenda do Contas a Receber"));
    auto* v = new QVBoxLayout(this);
    int n = 0;
    for (const LR::Legenda& l : LR::legenda()) {
        auto* linha = new QHBoxLayout;
        auto* amostra = new QLabel(l.cores);
        amostra->setObjectName(QStringLiteral("lAmostra%1").arg(n));
        // A QLabel does not paint its Window colour by itself; without this the sample's
        // background would not show.
        amostra->setAutoFillBackground(true);
        QPalette p = amostra->palette();
        p.setColor(QPalette::Window, l.fundo);
        p.setColor(QPalette::WindowText, l.fonte);
        amostra->setPalette(p);
        amostra->setMinimumWidth(260);
        amostra->setAlignment(Qt::AlignCenter);
        amostra->setMargin(4);
        auto* texto = new QLabel(l.texto);
        // The counter advances only here, so a sample and its text share a number: lAmostra0 goes
        // with lTexto0.
        texto->setObjectName(QStringLiteral("lTexto%1").arg(n++));
        linha->addWidget(amostra);
        linha->addWidget(texto, 1);
        v->addLayout(linha);
    }
    auto* botoes = new QDialogButtonBox;
    QPushButton* fecha = botoes->addButton(QStringLiteral("Fecha"), QDialogButtonBox::RejectRole);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(botoes);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds the period boxes and the "Impressão por:" choice. The order of m_por matters, since
// confirma recognises "Contrato" by its being first.
TfrmReceberCadImp::TfrmReceberCadImp(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmReceberCadImp"));
    setWindowTitle(QStringLiteral("Impressão do Contas a Receber"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget;
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 2);
    edtDataIni = f.date({ .name = "edtDataIni", .label = "Data Inicial" });
    edtDataFim = f.date({ .name = "edtDataFim", .label = "Data Final" });
    auto* grupo = new QGroupBox;
    grupo->setObjectName(QStringLiteral("rgImpressao"));
    auto* g = new QHBoxLayout(grupo);
    int n = 0;
    for (const char* t : { "Contrato", "Serviço", "Cliente" }) {
        // The captions are UTF-8 bytes; fromLatin1 would break the "ç" of "Serviço".
        auto* r = new QRadioButton(QString::fromUtf8(t));
        r->setObjectName(QStringLiteral("rbPor%1").arg(n++));
        g->addWidget(r);
        m_por << r;
    }
    m_por.first()->setChecked(true);
    f.add(grupo, QStringLiteral("Impressão por:"), 2, m_por.first());

    auto* botoes = new QDialogButtonBox;
    QPushButton* ok = botoes->addButton(QStringLiteral("Confirma"), QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("bbConfirma"));
    ok->setDefault(true);
    QPushButton* fecha = botoes->addButton(QStringLiteral("Fecha"), QDialogButtonBox::RejectRole);
    fecha->setObjectName(QStringLiteral("bbFecha"));
    v->addWidget(botoes);
    // editingFinished comes on Enter as well as on loss of focus, so either one runs the check.
    connect(edtDataIni, &QLineEdit::editingFinished, this, [this] { saiDaData(true); });
    connect(edtDataFim, &QLineEdit::editingFinished, this, [this] { saiDaData(false); });
    connect(ok, &QPushButton::clicked, this, &TfrmReceberCadImp::confirma);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    NavegacaoTeclas::instala(this);
}

// Corrects and then checks the box just left, the initial date when `inicial` is true. The order
// matters: the text is corrected first, then must read as a date, and only then are both dates
// compared. Returns false when a step refuses the entry.
bool TfrmReceberCadImp::saiDaData(bool inicial)
{
    // A box losing the focus as the window closes is not being left.
    if (isHidden())
        return true;
    zk::grid::DateEdit* e = inicial ? edtDataIni : edtDataFim;
    const QString corrigido = LR::corrigeData(e->text(), inicial);
    if (corrigido != e->text())
        e->setText(corrigido);
    // What the correction keeps but the box cannot hold as a date (a
    // two-digit year) is refused: it must not be taken as a blank date.
    if (!Geral::DatasDigitadasValidas(
            { { e, inicial ? QStringLiteral("Data Inicial Inválida") : QStringLiteral("Data Final Inválida") } }))
        return false;
    // recusaDatas gives a message only when it refuses the dates; the focus then returns to the
    // box just left, whichever date that is.
    if (const auto r = LR::recusaDatas(edtDataIni->date(), edtDataFim->date(), inicial)) {
        Dialogos::erro(*r);
        e->setFocus();
        return false;
    }
    return true;
}

void TfrmReceberCadImp::confirma()
{
    // Only "Contrato" has a layout.
    if (!m_por.first()->isChecked())
        return;
    zk::report::PreparedReport r;
    const bool ok = Dialogos::protege([&] {
        Geral::Aguarde(LR::Texto::Processando);
        // The destructor ends the wait both on a normal return and when building the report
        // throws, so the wait window does not stay up over an error message or the preview.
        struct Fim {
            ~Fim() { Geral::Aguarde(QString()); }
        } fim;
        r = ImpressaoRelatoriosFinanceiro::receber(LR::impressao(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel));
    });
    // The preview opens outside the protected block, once the wait has ended, and only for a
    // report that was built.
    if (ok)
        zk::report::showPreview(r, LR::Texto::Titulo);
}

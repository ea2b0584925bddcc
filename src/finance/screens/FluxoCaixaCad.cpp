/*
 * Shows the cash-book movements of the selected company in a list and, on a second page, the
 * current one in detail, with printing, deletion and change. `recarrega()` is the centre: it reads
 * `m_linhas` by `m_criterios`, repaints the table, sets the buttons and refreshes the detail page
 * when that is in front. Table row i is `m_linhas[i]`, and `atual()` relies on this to turn the
 * current row into a movement. Showing the window, activating it, changing the filter and changing
 * or deleting a movement all lead back to that reload.
 */
#include "finance/screens/FluxoCaixaCad.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/Caixa.h"
#include "finance/ImpressaoCaixa.h"
#include "finance/screens/FluxoCaixaAlt.h"
#include "finance/screens/FluxoCaixaCadFiltro.h"
#include "finance/screens/FluxoCaixaVisoes.h"
#include "finance/screens/PecasPagar.h"
#include "platform/report/view/PreviewView.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

using Dialogos::Botao;

namespace {

// Qt gives an empty string for an invalid date in this format, so a missing date leaves its cell
// or box blank.
const QString kData = QStringLiteral("dd/MM/yyyy");

// Column positions of the list. The headings in `montaListagem` and the texts in `pinta` follow
// this same order, so a new column goes into all three at the same place. `Colunas` stays last: it
// is the count, 21, and bounds the loop that fills a row.
enum Coluna {
    Vencimento,
    Lancamento,
    Historico,
    Centro,
    Conta,
    Fornecedor,
    Origem,
    Documento,
    Emissao,
    ValorOrigem,
    Multa,
    Juros,
    Desconto,
    Outros,
    Valor,
    Forma,
    Cheque,
    ContaCorrente,
    Banco,
    Agencia,
    Obs,
    Colunas
};

// The font of a row by its origin; invalid for other codes.
QColor corDaOrigem(const QString& tipo)
{
    // The code is compared exactly. "D" is not among the cases, so its row keeps black text
    // although its settled value is highlighted in `pinta`.
    if (tipo == QLatin1String("P"))
        return QColor(128, 0, 0);
    if (tipo == QLatin1String("E"))
        return QColor(0, 0, 255);
    if (tipo == QLatin1String("R"))
        return QColor(0, 0, 128);
    if (tipo == QLatin1String("A"))
        return QColor(Qt::black);
    // The legend's red, dark enough to read on the rows' white and grey
    // (cream would not).
    if (tipo == QLatin1String("M"))
        return QColor(192, 0, 0);
    return {};
}

QString dinheiro(Moeda m)
{
    return m.toTexto();
}

// The view page's boxes, in the page's order.
struct CampoVisao {
    const char* nome;
    const char* coluna; // the movement's column it shows
    const char* rotulo;
    int tamanho;
    // Has to cope with a default `Linha` as well, since the page is also filled when no movement
    // is current.
    std::function<QString(const Caixa::Linha&)> valor;
};

// One table drives both the building and the filling of the detail page, so the two cannot drift
// apart. It is built once, at the first call. The order carries meaning: the last four entries go
// to the cheque group, and `mostraAtual` reaches the payment form by its index, 13.
const QList<CampoVisao>& camposVisao()
{
    using L = Caixa::Linha;
    static const QList<CampoVisao> l {
        { "edtLancamento", "DATA_LANCAMENTO", "Data Lançamento:", 10,
            [](const L& x) { return x.lancamento.toString(kData); } },
        { "edtCentroCusto", "CODIGO_CENTRO_CUSTO", "Centro de Custos:", 40, [](const L& x) { return x.centroCusto; } },
        { "edtValor", "VALOR_ORIGEM", "Valor:", 16, [](const L& x) { return dinheiro(x.valorOrigem); } },
        { "edtDocumento", "DOCUMENTO", "Documento:", 20, [](const L& x) { return x.documento; } },
        { "edtOrigem", "TIPO_MOVIMENTO", "Origem do Movimento:", 25, [](const L& x) { return x.origem(); } },
        { "edtHistorico", "ID_HISTORICO", "Histórico:", 40, [](const L& x) { return x.historico; } },
        { "edtConta", "CODIGO_CONTA", "Conta:", 40, [](const L& x) { return x.conta; } },
        { "edtFornecedor", "CODIGO_FORNECEDOR", "Fornecedor:", 50, [](const L& x) { return x.fornecedor; } },
        { "edtMulta", "MULTA", "Multa:", 16, [](const L& x) { return dinheiro(x.multa); } },
        { "edtJuros", "JUROS", "Juros:", 16, [](const L& x) { return dinheiro(x.juros); } },
        { "edtDesconto", "DESCONTO", "Desconto:", 16, [](const L& x) { return dinheiro(x.desconto); } },
        { "edtOutros", "OUTROS", "Outros:", 16, [](const L& x) { return dinheiro(x.outros); } },
        { "edtValorBaixa", "VALOR", "Valor Baixa:", 16, [](const L& x) { return dinheiro(x.valor); } },
        { "edtForma", "FORMA_PAGAMENTO", "Forma de Pagamento:", 10, [](const L& x) { return x.forma; } },
        { "edtEmissao", "DOCUMENTO_DATA_EMISSAO", "Data de Emissão:", 10,
            [](const L& x) { return x.emissao.toString(kData); } },
        { "edtVencimento", "DATA_VENCIMENTO", "Data Vencimento:", 10,
            [](const L& x) { return x.vencimento.toString(kData); } },
        { "edtNumeroCheque", "FORMA_NUMERO_CHEQUE", "Número:", 15, [](const L& x) { return x.numeroCheque; } },
        { "edtContaCorrente", "FORMA_CONTA_CORRENTE", "C/C:", 20, [](const L& x) { return x.contaCorrente; } },
        { "edtBanco", "FORMA_BANCO", "Banco:", 40, [](const L& x) { return x.banco; } },
        { "edtAgencia", "FORMA_AGENCIA", "Agência:", 10, [](const L& x) { return x.agencia; } },
    };
    return l;
}
// Entries taken from the end of `camposVisao()`: of the 20, indexes 16 to 19 (number, current
// account, bank, agency) form the cheque group. New fields for the general area belong before
// them.
constexpr int kCamposCheque = 4;

} // namespace

TfrmFluxoCaixaCad::TfrmFluxoCaixaCad(TDMBase& dm, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFluxoCaixaCad"));
    setWindowTitle(QStringLiteral("Movimentação Diária"));
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Fluxo de Caixa"));
    titulo->setObjectName(QStringLiteral("lTitulo"));
    titulo->setStyleSheet(QStringLiteral("QLabel { font-size: 14pt; font-weight: bold; }"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch();
    auto* fecha = new QPushButton(QStringLiteral("&Fecha"));
    fecha->setObjectName(QStringLiteral("bbFecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    connect(fecha, &QPushButton::clicked, this, &QWidget::close);
    topo->addWidget(fecha);
    v->addLayout(topo);
    pcFluxo = new QTabWidget;
    pcFluxo->setObjectName(QStringLiteral("pcFluxo"));
    v->addWidget(pcFluxo, 1);
    auto* listagem = new QWidget;
    listagem->setObjectName(QStringLiteral("tsListagem"));
    auto* visualizacao = new QWidget;
    visualizacao->setObjectName(QStringLiteral("tsVisualizacao"));
    pcFluxo->addTab(listagem, QStringLiteral("Listagem"));
    pcFluxo->addTab(visualizacao, QStringLiteral("Visualização"));
    montaListagem(listagem);
    montaVisualizacao(visualizacao);
    // Connected after both pages are built: adding the first tab already emits `currentChanged`,
    // and `mostraAtual` would then reach for boxes that do not exist yet.
    connect(pcFluxo, &QTabWidget::currentChanged, this, [this] { mostraAtual(); });
    setWindowState(windowState() | Qt::WindowMaximized);
    NavegacaoTeclas::instala(this);
}

// Leaving a box as the window goes emits editingFinished: nothing may run on
// a half-destroyed window.
TfrmFluxoCaixaCad::~TfrmFluxoCaixaCad()
{
    // Covers all descendants, not just direct children, and also cuts the lambdas connected with
    // this window as context. The base destructor deletes the children after this class's members
    // are gone.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}

void TfrmFluxoCaixaCad::montaListagem(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    dbgFluxo = PecasPagar::lista("dbgFluxo",
        { QStringLiteral("Dt.Vcto."), QStringLiteral("Dt.Lançamento"), QStringLiteral("Histórico"),
            QStringLiteral("Centro de Custos"), QStringLiteral("Conta"), QStringLiteral("Fornecedor"),
            QStringLiteral("Origem do Movimento"), QStringLiteral("Documento"), QStringLiteral("Data de Emissão"),
            QStringLiteral("Valor Origem"), QStringLiteral("Multa"), QStringLiteral("Juros"),
            QStringLiteral("Desconto"), QStringLiteral("Outros"), QStringLiteral("Valor Baixa"),
            QStringLiteral("Forma de Pagamento"), QStringLiteral("Número Cheque"), QStringLiteral("Conta Corrente"),
            QStringLiteral("Banco"), QStringLiteral("Agência"), QStringLiteral("Observação") });
    v->addWidget(dbgFluxo, 1);
    // The double click has already made its row the current one, so switching the page is enough
    // to show it. The tab is tested first because it is disabled for users without the cash-book
    // right.
    connect(dbgFluxo, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (pcFluxo->isTabEnabled(1))
            pcFluxo->setCurrentIndex(1);
    });

    lFiltro = new QLabel(Caixa::Texto::SemFiltro);
    lFiltro->setObjectName(QStringLiteral("lFiltro"));
    lFiltro->setStyleSheet(
        QStringLiteral("QLabel { background: black; color: yellow; font-weight: bold; padding: 3px; }"));
    v->addWidget(lFiltro);
    auto* rodape = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        rodape->addWidget(b);
        return b;
    };
    connect(botao("bbFiltra", "Filtra Registros"), &QPushButton::clicked, this, [this] {
        TfrmFluxoCaixaCadFiltro filtro(m_dm, *this, this);
        filtro.exec();
    });
    // Default criteria stand for no filter; going through `defineCriterios` updates the label and
    // the rows together.
    connect(botao("bbCancelaFiltro", "Cancela Filtro"), &QPushButton::clicked, this, [this] { defineCriterios({}); });
    PecasPagar::calculadora(botao("bbCalculadora", "Calcu&ladora"));
    connect(botao("bbLegenda", "Legenda"), &QPushButton::clicked, this, [this] {
        TfrmFluxoCaixaLegenda legenda(this);
        legenda.exec();
    });
    // Kept as a member, like the delete button below, because `atualizaEstado` enables the two by
    // whether the list has rows.
    bbImprime = botao("bbImprime", "Im&prime");
    connect(bbImprime, &QPushButton::clicked, this, &TfrmFluxoCaixaCad::imprime);
    bbElimina = botao("bbElimina", "&Elimina");
    connect(bbElimina, &QPushButton::clicked, this, &TfrmFluxoCaixaCad::elimina);
    rodape->addStretch();
    v->addLayout(rodape);
}

void TfrmFluxoCaixaCad::montaVisualizacao(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* area = new QWidget;
    v->addWidget(area);
    gbCheque = new QGroupBox(QStringLiteral("Dados do Cheque"));
    gbCheque->setObjectName(QStringLiteral("gbCheque"));
    const QList<CampoVisao>& campos = camposVisao();
    // Appends each box to `m_campos` as it is built, so the calls must run in the order of
    // `camposVisao()`: `mostraAtual` pairs box i with entry i.
    const auto caixa = [this](Formulario& f, const CampoVisao& c) {
        QLineEdit* e = f.text({ .name = c.nome, .label = c.rotulo, .length = c.tamanho });
        e->setReadOnly(true);
        // The movement's own fields, empty where the movement has nothing.
        e->setProperty("zkCampo", QString::fromLatin1(c.coluna));
        m_campos << e;
    };
    {
        Formulario f(area, m_dm.dbTolvane(), 2);
        // Indexes 0 to 15, two boxes to a line: an odd index closes the line, so 0 and 1 share the
        // first and 14 and 15 the last.
        for (int i = 0; i < campos.size() - kCamposCheque; ++i) {
            caixa(f, campos[i]);
            if (i % 2 == 1)
                f.newRow();
        }
    }
    {
        Formulario f(gbCheque, m_dm.dbTolvane(), 2);
        // Goes on from index 16, which keeps `m_campos` in step with the table of fields.
        for (int i = int(campos.size()) - kCamposCheque; i < campos.size(); ++i) {
            caixa(f, campos[i]);
            if (i % 2 == 1)
                f.newRow();
        }
    }
    // The group may not grow taller than its contents need; spare height goes to the stretch at
    // the foot of the page.
    gbCheque->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    v->addWidget(gbCheque);
    auto* parcial = new QHBoxLayout;
    lParcial = new QLabel(QStringLiteral("<PARCIAL>"));
    lParcial->setObjectName(QStringLiteral("lParcial"));
    lParcial->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));
    lValorOriginal = new QLabel;
    lValorOriginal->setObjectName(QStringLiteral("lValorOriginal"));
    parcial->addWidget(lParcial);
    parcial->addWidget(lValorOriginal);
    parcial->addStretch();
    v->addLayout(parcial);
    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    bbVisRateio = botao("bbVisRateio", "Visualizaçào do Rateio");
    bbDetalhes = botao("bbDetalhes", "Detalhes do Lcto. Parcial");
    bbAltera = botao("bbAltera", "&Altera");
    botoes->addStretch();
    v->addLayout(botoes);
    v->addStretch();
    // The movement is looked up at the click, not when the button is connected, because the rows
    // are replaced at each reload.
    connect(bbVisRateio, &QPushButton::clicked, this, [this] {
        if (const Caixa::Linha* l = atual()) {
            TfrmFluxoCaixaCadVisRateio r(m_dm, *l, this);
            r.exec();
        }
    });
    connect(bbDetalhes, &QPushButton::clicked, this, [this] {
        if (const Caixa::Linha* l = atual()) {
            TfrmFluxoCaixaCadDetalhes d(m_dm, *l, this);
            d.exec();
        }
    });
    connect(bbAltera, &QPushButton::clicked, this, &TfrmFluxoCaixaCad::altera);
}

void TfrmFluxoCaixaCad::showEvent(QShowEvent* e)
{
    // Each showing starts on the list page with fresh rows, whatever page was left open before.
    QWidget::showEvent(e);
    pcFluxo->setCurrentIndex(0);
    recarrega();
}

void TfrmFluxoCaixaCad::changeEvent(QEvent* e)
{
    // The event comes both when the window gains and when it loses activation, and just the gain
    // reloads. Closing one of this screen's own dialogs can therefore also replace `m_linhas`.
    QWidget::changeEvent(e);
    // Settlements made in the payables meanwhile come in.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        recarrega();
}

void TfrmFluxoCaixaCad::defineCriterios(const Caixa::Criterios& c)
{
    // The criteria are stored before the reload, which reads them from the member; the label text
    // is also what `imprime` tests for a missing filter.
    m_criterios = c;
    lFiltro->setText(m_criterios.descricao());
    recarrega();
}

void TfrmFluxoCaixaCad::recarrega()
{
    // Taken before the repaint, which may shrink the table and move the current row. It is the
    // position that is kept, not the movement.
    const int linha = dbgFluxo->currentRow();
    // Emptied first, so that a failed query leaves an empty list and disabled buttons instead of
    // old rows under a new filter.
    m_linhas.clear();
    Dialogos::protege([&] { m_linhas = Caixa::lista(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_criterios); });
    pinta();
    // With row 7 current and 5 movements back, the clamp gives row 4; with no current row, -1
    // becomes 0, the first. An empty list is skipped, as its upper bound would be -1.
    if (!m_linhas.isEmpty())
        dbgFluxo->selectRow(std::clamp(linha, 0, int(m_linhas.size()) - 1));
    atualizaEstado();
    // Tested after `atualizaEstado`, which may just have sent the user back to the list. Behind
    // the list the detail page can wait, since switching to it fills it.
    if (pcFluxo->currentIndex() == 1)
        mostraAtual();
}

void TfrmFluxoCaixaCad::atualizaEstado()
{
    const bool ha = !m_linhas.isEmpty();
    bbImprime->setEnabled(ha);
    bbElimina->setEnabled(ha);
    // The view page is the cash-book right's; on an empty list it shows an
    // empty movement with nothing to press.
    const bool livre = m_dm.sessao().Direitos.VerifFluxoCaixa;
    // Leaves the detail page before its tab is disabled, so that a user without the right is not
    // left on it.
    if (!livre)
        pcFluxo->setCurrentIndex(0);
    pcFluxo->setTabEnabled(1, livre);
}

void TfrmFluxoCaixaCad::pinta()
{
    // Sets the row count to match `m_linhas` exactly; surplus rows go, and the items of the
    // remaining ones are replaced below.
    dbgFluxo->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const Caixa::Linha& l = m_linhas[i];
        const QStringList textos { l.vencimento.toString(kData), l.lancamento.toString(kData), l.historico,
            l.centroCusto, l.conta, l.fornecedor, l.origem(), l.documento, l.emissao.toString(kData),
            dinheiro(l.valorOrigem), dinheiro(l.multa), dinheiro(l.juros), dinheiro(l.desconto), dinheiro(l.outros),
            dinheiro(l.valor), l.forma, l.numeroCheque, l.contaCorrente, l.banco, l.agencia, l.obs };
        const QColor cor = corDaOrigem(l.tipo);
        for (int c = 0; c < Colunas; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // The six amounts are contiguous in the enum, from the original value (9) to the
            // settled value (14), so a range test is enough; a money column added outside it would
            // be left-aligned.
            if (c >= ValorOrigem && c <= Valor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setBackground(i % 2 == 0 ? QColor(Qt::white) : QColor(228, 228, 228));
            // The two date columns stay black in each row; the others take the colour of the
            // origin, or black when the code has none.
            item->setForeground(c != Vencimento && c != Lancamento && cor.isValid() ? cor : QColor(Qt::black));
            // Comes after the general colours because it overrides them: for P, M and D the
            // settled value is white on dark red, whatever the stripe of the row.
            if (c == Valor
                && (l.tipo == QLatin1String("P") || l.tipo == QLatin1String("M") || l.tipo == QLatin1String("D"))) {
                item->setBackground(QColor(128, 0, 0));
                item->setForeground(QColor(Qt::white));
            }
            // The table takes ownership of the item and deletes the one it replaces, so repainting
            // does not pile up items.
            dbgFluxo->setItem(i, c, item);
        }
    }
}

// Gives a pointer into `m_linhas`, or null when no row is current or the row lies outside the
// list. It holds until the next reload, which an activation of the window can also cause, so what
// is needed after a dialog should be copied first.
const Caixa::Linha* TfrmFluxoCaixaCad::atual() const
{
    const int i = dbgFluxo->currentRow();
    return i >= 0 && i < m_linhas.size() ? &m_linhas[i] : nullptr;
}

// Fills the detail page from the current movement and decides what can be seen and pressed there.
// It runs at each page change and after a reload with the page in front.
void TfrmFluxoCaixaCad::mostraAtual()
{
    const Caixa::Linha* l = atual();
    // Stands in when nothing is current, so the same code clears the boxes and hides the cheque
    // and partial parts without separate branches.
    const Caixa::Linha vazia;
    const Caixa::Linha& x = l ? *l : vazia;
    const QList<CampoVisao>& campos = camposVisao();
    for (int i = 0; i < campos.size(); ++i) {
        m_campos[i]->setText(campos[i].valor(x));
        m_campos[i]->setCursorPosition(0);
    }
    const bool pagar = x.tipo == QLatin1String("P") || x.tipo == QLatin1String("M");
    // The cheque data needs both a P or M movement and the form "Cheque", compared exactly.
    gbCheque->setVisible(pagar && x.forma == QLatin1String("Cheque"));
    // Index 13 is the payment form in `camposVisao()`. For other origins the text just written
    // from the movement is replaced by the one for an empty form, so this has to follow the loop.
    if (!pagar)
        m_campos[13]->setText(Caixa::formaPagamento({}));
    lParcial->setVisible(x.parcial);
    lValorOriginal->setVisible(x.parcial);
    lValorOriginal->setText(
        x.parcial ? QStringLiteral("Valor Original do Título: ") + x.parcialOriginal.toTexto() : QString());
    // Needs a current movement and an apportionment code of at least 1; 0 means there is none to
    // open.
    bbVisRateio->setEnabled(l && x.codRateio >= 1);
    // Starts as false, so an error while reading the full row leaves the details button disabled.
    // The row is loaded again because `temDetalhes` takes the stored record, not the `Linha` of
    // the list.
    bool detalhes = false;
    if (l)
        Dialogos::protege([&] {
            auto& c = m_dm.dbTolvane();
            const int empresa = m_dm.sessao().IdEmpresaSel;
            detalhes = Caixa::temDetalhes(c, empresa, Caixa::carrega(c, empresa, x.codigo));
        });
    bbDetalhes->setEnabled(detalhes);
    bbAltera->setEnabled(l != nullptr);
}

void TfrmFluxoCaixaCad::imprime()
{
    if (m_linhas.isEmpty())
        return;
    // An unfiltered print has to be confirmed. No is the default, and an answer other than Yes
    // gives up.
    if (lFiltro->text().contains(QLatin1String("SEM FILTRO"))
        && Dialogos::pergunta(QStringLiteral("Atenção"), Caixa::Texto::ImprimeSemFiltro, Dialogos::Icone::Pergunta,
               { Botao::Sim, Botao::Nao }, Botao::Nao)
            != Botao::Sim)
        return;
    zk::report::PreparedReport r;
    Geral::Aguarde(QStringLiteral("Processando Relatório"));
    const bool feito = Dialogos::protege([&] { r = ImpressaoCaixa::relatorio(m_linhas, m_criterios); });
    // The wait notice is cleared before the result is tested, so it also goes away when the report
    // fails.
    Geral::Aguarde(QString());
    if (!feito)
        return;
    zk::report::showPreview(r, m_criterios.tituloVisualizador());
}

void TfrmFluxoCaixaCad::elimina()
{
    const Caixa::Linha* l = atual();
    if (!l)
        return;
    auto& c = m_dm.dbTolvane();
    const int empresa = m_dm.sessao().IdEmpresaSel;
    QVariantMap carregado;
    // The record is loaded before the question, and `l` is not used after it: closing the question
    // may activate this window and reload the rows, which would leave `l` pointing at nothing. The
    // reversal works on this copy.
    if (!Dialogos::protege([&] { carregado = Caixa::carrega(c, empresa, l->codigo); }))
        return;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), Caixa::Texto::ConfirmaExclusao, Dialogos::Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    // The question's close may leave the main window active over this
    // modeless screen: the result is shown over the screen, which stays in front.
    const auto frente = qScopeGuard([this] { voltaAFrente(); });
    // Called at once for the result message, while the guard above does it again on each way out,
    // after the last message has closed.
    voltaAFrente();
    Caixa::Estorno e;
    try {
        e = Caixa::estorna(c, empresa, carregado);
    } catch (const std::exception& falha) {
        // After a failure the list is read again to show what the database now holds, and the
        // focus returns to the delete button.
        Dialogos::erro(Caixa::mensagemFalha(falha));
        recarrega();
        bbElimina->setFocus();
        return;
    }
    // A refused reversal keeps the rows as they are; refused or done, the outcome supplies the
    // text of the message below.
    if (!e.recusado)
        recarrega();
    Dialogos::mensagem(QStringLiteral("Atenção"), e.mensagem(), Dialogos::Icone::Informacao);
}

void TfrmFluxoCaixaCad::voltaAFrente()
{
    PecasPagar::voltaAFrente(*this);
}

void TfrmFluxoCaixaCad::altera()
{
    const Caixa::Linha* l = atual();
    if (!l)
        return;
    // Remembered before the dialog opens, because its closing may already reload the list.
    const int linha = dbgFluxo->currentRow();
    {
        // The code is read from `l` while the dialog is being built, before it can run; the block
        // destroys the dialog before the reload.
        TfrmFluxoCaixaAlt d(m_dm, l->codigo, this);
        d.exec();
    }
    recarrega();
    // Goes back to the same position if the list is still long enough; if not, the row chosen by
    // `recarrega` stays.
    if (linha >= 0 && linha < m_linhas.size())
        dbgFluxo->selectRow(linha);
    // Repeated after the selection, since the page may have been filled by `recarrega` before the
    // row was set again.
    mostraAtual();
}

/*
 * Runs the accounts payable window: a list of open payables with marks, and a page to include,
 * alter, settle or delete one. The list comes from Pagar::lista under the current m_criterios, and
 * pinta() draws it from m_linhas and m_marcas. Moving to the second page loads the current row
 * into m_carregado, which fills the boxes, enables the buttons and is later handed to the calls
 * that save, settle or delete. defineEstado() switches every control between browsing and editing,
 * and should run after m_carregado has its new value. A save goes through grava(), which checks
 * the boxes and passes payables marked as being settled to baixa().
 */
#include "finance/screens/PagarCad.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "finance/screens/FormaPagamento.h"
#include "finance/screens/PagarCadAgil.h"
#include "finance/screens/PagarCadFiltro.h"
#include "finance/screens/PagarCadImp.h"
#include "finance/screens/PagarCadRateio.h"
#include "finance/screens/PecasPagar.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zg = zk::grid;
using Dialogos::Botao;

namespace {

// Shown at the start and again whenever the current criteria have a blank description.
const QString kSemFiltro = QStringLiteral("   SEM FILTRO");

// The order has to match the header labels in montaListagem() and the texts in pinta(), which are
// indexed by these values. Colunas comes last and so equals the number of columns, 11.
enum Coluna { Sel, Vencimento, Atraso, Valor, Historico, Conta, Fornecedor, Centro, Documento, Emissao, Obs, Colunas };

// An empty box counts as zero, while text that is not an amount can still come back without a
// value. That keeps "nothing typed" apart from "typed wrongly".
std::optional<Moeda> valorDe(const CaixaMoeda* c)
{
    return c->text().trimmed().isEmpty() ? std::optional<Moeda>(Moeda()) : c->valor();
}

} // namespace

TfrmPagarCad::TfrmPagarCad(TDMBase& dm, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmPagarCad"));
    setWindowTitle(QStringLiteral("Contas a Pagar"));
    auto* v = new QVBoxLayout(this);
    pcPagar = new QTabWidget;
    pcPagar->setObjectName(QStringLiteral("pcPagar"));
    v->addWidget(pcPagar);
    auto* listagem = new QWidget;
    listagem->setObjectName(QStringLiteral("tsListagem"));
    auto* lancamentos = new QWidget;
    lancamentos->setObjectName(QStringLiteral("tsLancamentos"));
    pcPagar->addTab(listagem, QStringLiteral("Listagem"));
    pcPagar->addTab(lancamentos, QStringLiteral("Lançamentos"));
    montaListagem(listagem);
    montaLancamentos(lancamentos);
    // Connected after both pages are built, since entraLancamentos() uses boxes of the second page
    // and the table of the first.
    connect(pcPagar, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            entraLancamentos();
    });
    // Created once with the window as its parent and reused for each settlement, both the plain
    // one and the one split over cost centres.
    m_forma = new TfrmFluxoCaixaFormaPgto(dm, this);
    // It fills the work area.
    setWindowState(windowState() | Qt::WindowMaximized);
    NavegacaoTeclas::instala(this);
    // Last, because it enables and disables widgets of both pages and reads the current tab.
    defineEstado(Estado::Navegando);
}

// Leaving a box as the window goes emits editingFinished: nothing may run on
// a half-destroyed window.
TfrmPagarCad::~TfrmPagarCad()
{
    // Cuts each connection from a child to this window. The lambdas are included, as they were
    // connected with the window as their context object.
    for (QWidget* w : findChildren<QWidget*>())
        w->disconnect(this);
}

void TfrmPagarCad::montaListagem(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    dbgPagar = PecasPagar::lista("dbgPagar",
        { QStringLiteral("Sel"), QStringLiteral("Data Vencimento"), QStringLiteral("Dias Atraso"),
            QStringLiteral("Valor"), QStringLiteral("Histórico"), QStringLiteral("Conta"), QStringLiteral("Fornecedor"),
            QStringLiteral("Centro de Custo"), QStringLiteral("Documento"), QStringLiteral("Data de Emissão"),
            QStringLiteral("Observações") });
    v->addWidget(dbgPagar, 1);
    connect(dbgPagar, &QTableWidget::cellClicked, this, &TfrmPagarCad::cliqueNaLista);
    // The order matters: changing the tab fires currentChanged, which loads the row's payable into
    // m_carregado, and altera() then puts it into edit. Called first, altera() would work with the
    // payable loaded before, or return because there was none.
    connect(dbgPagar, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (!m_linhas.isEmpty() && m_dm.sessao().Direitos.VerifPagar) {
            pcPagar->setCurrentIndex(1);
            altera();
        }
    });

    auto* rodape = new QHBoxLayout;
    lFiltro = new QLabel(kSemFiltro);
    lFiltro->setObjectName(QStringLiteral("lFiltro"));
    lFiltro->setStyleSheet(QStringLiteral("QLabel { background: black; color: yellow; padding: 3px; }"));
    lFiltro->setMinimumWidth(360);
    rodape->addWidget(lFiltro, 1);
    cbSelecionaTodos = new QCheckBox(QStringLiteral("Seleciona todos"));
    cbSelecionaTodos->setObjectName(QStringLiteral("cbSelecionaTodos"));
    rodape->addWidget(cbSelecionaTodos);
    // Uses clicked, which comes from the operator and not from setChecked(), because
    // selecionaTodos() unchecks the box itself.
    connect(cbSelecionaTodos, &QCheckBox::clicked, this, &TfrmPagarCad::selecionaTodos);
    // Creates a footer button and adds it to the row, so the order of the calls is the order on
    // the screen.
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        rodape->addWidget(b);
        return b;
    };
    QPushButton* filtra = botao("bbFiltra", "Filtra Registros");
    connect(filtra, &QPushButton::clicked, this, [this] {
        TfrmPagarCadFiltro filtro(m_dm, *this, this);
        filtro.exec();
    });
    bbImprime = botao("bbImprime", "Im&prime");
    connect(bbImprime, &QPushButton::clicked, this, [this] {
        TfrmPagarCadImp imp(m_dm, *this, this);
        imp.exec();
    });
    QPushButton* cancelaFiltro = botao("bbCancelaFiltro", "Cancela Filtro");
    connect(cancelaFiltro, &QPushButton::clicked, this, &TfrmPagarCad::cancelaFiltro);
    QPushButton* automatica = botao("bbBaixaAutomatica", "&Baixa Automática");
    connect(automatica, &QPushButton::clicked, this, &TfrmPagarCad::baixaAutomatica);
    QPushButton* fecha = botao("bbFecha", "&Fecha");
    connect(fecha, &QPushButton::clicked, this, &QWidget::close);
    v->addLayout(rodape);
}

void TfrmPagarCad::montaLancamentos(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* area = new QWidget;
    v->addWidget(area);
    Formulario f(area, m_dm.dbTolvane(), 2);
    f.useColumns(zk::data::textColumns(m_dm.dbTolvane(), QStringLiteral("PAGAR")));
    // Evaluated whenever a lookup asks, so the four pickers follow the current state without being
    // told of each change.
    const auto podeEscolher = [this] { return editando(); };
    edtConta = PecasPagar::cadastro(f, m_dm, this, Pagar::Cadastro::Conta, QStringLiteral("Conta"),
        QStringLiteral("Conta:"), QStringLiteral("Conta não cadastrado"), podeEscolher);
    f.newRow();
    edtFornecedor = PecasPagar::cadastro(f, m_dm, this, Pagar::Cadastro::Fornecedor, QStringLiteral("Fornecedor"),
        QStringLiteral("Fornecedor:"), QStringLiteral("Fornecedor não cadastrado"), podeEscolher);
    f.newRow();
    // The history box and the <RATEIO> marker share one cell of the form; each beginCell needs its
    // endCell before the next row starts.
    f.beginCell(QStringLiteral("Histórico:"), 2);
    edtHistorico = PecasPagar::cadastro(f, m_dm, this, Pagar::Cadastro::Historico, QStringLiteral("Historico"),
        QString(), QStringLiteral("Histórico não cadastrado"), podeEscolher);
    lRateio = new QLabel(QStringLiteral("<RATEIO>"));
    lRateio->setObjectName(QStringLiteral("lRateio"));
    lRateio->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));
    f.add(lRateio, QString());
    f.endCell();
    f.newRow();
    edtCentro = PecasPagar::cadastro(f, m_dm, this, Pagar::Cadastro::CentroCusto, QStringLiteral("Centro"),
        QStringLiteral("Centro de Custos:"), QStringLiteral("Centro de Custos não cadastrado."), podeEscolher);
    f.newRow();
    edtDocumento = f.text({ .name = "edtDocumento", .column = "DOCUMENTO", .label = "Documento:" });
    dtEmissao = f.date({ .name = "dtEmissao", .label = "Emissão:" });
    dtVencimento = f.date({ .name = "dtVencimento", .label = "Data Vencimento:" });
    dtPagamento = f.date({ .name = "dtPagamento", .label = "Data Pagamento (Baixa):" });
    f.beginCell(QString(), 2);
    cbSequencial = f.check({ .name = "cbSequencial", .label = "Lançamento Sequencial" });
    cbSequencial->setToolTip(QStringLiteral("Marque para efetuar lançamentos mês a mês."));
    edtVezes = f.number({ .name = "edtVezes", .length = 3 });
    lVezes = new QLabel(QStringLiteral("Vezes."));
    lVezes->setObjectName(QStringLiteral("lVezes"));
    lVezes->setBuddy(edtVezes);
    f.add(lVezes, QString());
    f.endCell();
    f.newRow();
    edtValor = f.moeda({ .name = "edtValor", .label = "Valor Origem:" });
    edtMulta = f.moeda({ .name = "edtMulta", .label = "Multa:" });
    edtJuros = f.moeda({ .name = "edtJuros", .label = "Juros:" });
    edtDesconto = f.moeda({ .name = "edtDesconto", .label = "Desconto:" });
    edtOutros = f.moeda({ .name = "edtOutros", .label = "Outros:" });
    edtPago = f.moeda({ .name = "edtPago", .label = "Valor Pago:" });
    edtObs = f.text({ .name = "edtObs", .column = "OBS", .label = "Observação:", .span = 2 });
    f.newRow();
    f.beginCell(QString(), 2);
    lParcial = new QLabel(QStringLiteral("<PARCIAL>"));
    lParcial->setObjectName(QStringLiteral("lParcial"));
    lParcial->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));
    f.add(lParcial, QString());
    lValorOriginal = new QLabel;
    lValorOriginal->setObjectName(QStringLiteral("lValorOriginal"));
    f.add(lValorOriginal, QString());
    f.endCell();

    // The payable's own boxes, as the binder marks a record's fields.
    const std::pair<QWidget*, const char*> colunas[] = { { edtConta->code(), "CONTA" },
        { edtFornecedor->code(), "CODIGO_FORNECEDOR" }, { edtHistorico->code(), "ID_HISTORICO" },
        { edtCentro->code(), "CODIGO_CENTRO_CUSTO" }, { edtDocumento, "DOCUMENTO" },
        { dtEmissao, "DOCUMENTO_DATA_EMISSAO" }, { dtVencimento, "DATA_VENCIMENTO" }, { dtPagamento, "DATA_PAGAMENTO" },
        { edtValor, "VALOR" }, { edtMulta, "VLR_MULTA" }, { edtJuros, "VLR_JUROS" }, { edtDesconto, "DESCONTO" },
        { edtOutros, "VLR_OUTROS" }, { edtPago, "VLR_PAGO" }, { edtObs, "OBS" }, { edtVezes, "VEZES" } };
    // campo() keeps its own list of column names for moving the focus after an error, so a column
    // added here is not found there by itself.
    for (const auto& [w, coluna] : colunas)
        w->setProperty("zkCampo", QString::fromLatin1(coluna));
    // The paid amount is left out because it is the result: calculaPago() writes it from the other
    // five.
    for (CaixaMoeda* c : { edtValor, edtMulta, edtJuros, edtDesconto, edtOutros })
        connect(c, &QLineEdit::editingFinished, this, &TfrmPagarCad::calculaPago);
    // The number of times can be typed only while the box is marked during an edit. Unmarking puts
    // back 0 and the plain label, so no old period stays on the screen.
    connect(cbSequencial, &QCheckBox::toggled, this, [this](bool marcado) {
        edtVezes->setEnabled(marcado && editando());
        if (marcado) {
            edtVezes->setFocus();
        } else {
            edtVezes->setText(QStringLiteral("0"));
            lVezes->setText(QStringLiteral("Vezes."));
        }
    });
    connect(edtVezes, &QLineEdit::editingFinished, this, &TfrmPagarCad::atualizaVezes);
    // Updates the <RATEIO> marker when the operator leaves the box. A blank or non-numeric code
    // becomes 0 in the question.
    connect(edtHistorico->code(), &QLineEdit::editingFinished, this, [this] {
        lRateio->setVisible(Pagar::historicoRateado(
            m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, edtHistorico->code()->text().toInt()));
    });

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    bbGrava = botao("bbGrava", "&Grava");
    bbCancela = botao("bbCancela", "&Cancela");
    bbInclui = botao("bbInclui", "&Inclui");
    bbAltera = botao("bbAltera", "&Altera");
    bbElimina = botao("bbElimina", "&Elimina");
    bbRapidez = botao("bbRapidez", "Rapidez");
    bbCalculadora = botao("bbCalculadora", "Calcu&ladora");
    botoes->addStretch();
    v->addLayout(botoes);
    v->addStretch();
    connect(bbGrava, &QPushButton::clicked, this, &TfrmPagarCad::grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmPagarCad::cancela);
    connect(bbInclui, &QPushButton::clicked, this, &TfrmPagarCad::inclui);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmPagarCad::altera);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmPagarCad::elimina);
    // The quick-entry dialog may have changed the payables, so the list is read again before it is
    // shown.
    connect(bbRapidez, &QPushButton::clicked, this, [this] {
        TfrmPagarCadAgil agil(m_dm, this);
        agil.exec();
        recarrega();
        pcPagar->setCurrentIndex(0);
    });
    PecasPagar::calculadora(bbCalculadora);
}

// Each time the window is shown it goes back to a fresh list, unless an edit is in progress.
void TfrmPagarCad::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    preparaExibicao();
}

void TfrmPagarCad::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Movements undone in the cash book come back as payables.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !editando())
        recarrega();
}

// An edit has to be saved or cancelled first. Ignoring the event keeps the window open, whatever
// asked for the close.
void TfrmPagarCad::closeEvent(QCloseEvent* e)
{
    if (editando()) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        edtConta->code()->setFocus();
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TfrmPagarCad::keyPressEvent(QKeyEvent* e)
{
    // Goes through close() and so through closeEvent(), which means Escape cannot discard an edit
    // in progress.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TfrmPagarCad::preparaExibicao()
{
    // A window restored in the middle of an edit keeps its page, its marks and its typed values.
    if (editando())
        return;
    m_marcas.clear();
    pcPagar->setCurrentIndex(0);
    cbSequencial->setChecked(false);
    recarrega();
}

void TfrmPagarCad::defineCriterios(const Pagar::Criterios& c)
{
    // The marks belong to the previous filter. recarrega() removes just those no longer listed, so
    // without this a payable present under both filters would stay marked.
    m_marcas.clear();
    m_criterios = c;
    lFiltro->setText(m_criterios.descricao().trimmed().isEmpty() ? kSemFiltro : m_criterios.descricao());
    recarrega();
}

void TfrmPagarCad::cancelaFiltro()
{
    // Default criteria stand for no filter; the label follows from their description.
    defineCriterios({});
}

// Reads the list again and brings all that depends on it into line: marks, painting, current row
// and buttons. The boxes of the second page are not touched.
void TfrmPagarCad::recarrega()
{
    // Noted before the table is refilled, so that the cursor can return to the same position.
    const int atual = dbgPagar->currentRow();
    m_linhas.clear();
    Dialogos::protege([&] { m_linhas = Pagar::lista(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_criterios); });
    // Marks of payables no longer listed (settled on another desk) go.
    QSet<int> listados;
    for (const Pagar::Linha& l : m_linhas)
        listados.insert(l.codigo);
    // Has to come before pinta(), which draws from m_marcas. With an empty list no mark survives.
    m_marcas.intersect(listados);
    pinta();
    // If row 9 was current and 5 rows remain, the clamp gives 4; with no current row, -1 becomes
    // 0. The test for an empty list is needed because std::clamp requires the lower bound not to
    // exceed the upper one, and here the upper would be -1.
    if (!m_linhas.isEmpty())
        dbgPagar->selectRow(std::clamp(atual, 0, int(m_linhas.size()) - 1));
    bbImprime->setEnabled(!m_linhas.isEmpty());
    // On the second page "&Altera" depends on the loaded payable and on the state, so the length
    // of the list must not enable it there.
    if (pcPagar->currentIndex() == 0)
        bbAltera->setEnabled(!m_linhas.isEmpty());
}

// Redraws the whole table from m_linhas and m_marcas. Nothing is kept in the items themselves, so
// every change to a mark is followed by a call to it.
void TfrmPagarCad::pinta()
{
    // Lateness is counted against the application's own current date, not the clock of the desk.
    const QDate hoje = m_dm.Data_Atual.date();
    const QString f = QStringLiteral("dd/MM/yyyy");
    dbgPagar->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const Pagar::Linha& l = m_linhas[i];
        const bool marcado = m_marcas.contains(l.codigo);
        // Empty when there is no delay to show; the cell then stays blank and the due date keeps
        // the row's normal colours.
        const auto atraso = Pagar::diasAtraso(l.vencimento, hoje);
        // One text per column, in the order of the Coluna enum.
        const QStringList textos { marcado ? QStringLiteral("X") : QString(), l.vencimento.toString(f),
            atraso ? QString::number(*atraso) : QString(), l.valor.toTexto(), l.historico, l.conta, l.fornecedor,
            l.centroCusto, l.documento, l.emissao.toString(f), l.obs };
        for (int c = 0; c < Colunas; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c == Sel) {
                // Without the selectable flag this cell stays out of the row selection. The item's
                // own check state does not count: cliqueNaLista() changes m_marcas and the repaint
                // sets the box from there.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
                item->setText(QString());
            }
            if (c == Valor || c == Atraso)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The colours are laid in order of weight: the alternating stripe, then the dark red
            // of an overdue date, then the pale yellow of a mark. A marked overdue payable is
            // therefore yellow in every cell, its due date included.
            QColor fundo = i % 2 == 0 ? QColor(Qt::white) : QColor(228, 228, 228);
            QColor texto = Qt::black;
            if (c == Vencimento && atraso) {
                fundo = QColor(128, 0, 0);
                texto = Qt::white;
            }
            if (marcado) {
                fundo = QColor(255, 255, 206);
                texto = Qt::black;
            }
            item->setBackground(fundo);
            item->setForeground(texto);
            dbgPagar->setItem(i, c, item);
        }
    }
}

void TfrmPagarCad::cliqueNaLista(int linha, int coluna)
{
    if (coluna != Sel || linha < 0 || linha >= m_linhas.size())
        return;
    const int codigo = m_linhas[linha].codigo;
    // remove() returns false when the code was not there, and then it is inserted, so each click
    // flips the mark. Marks are kept by payable code and not by row, so they hold when the list is
    // read again in another order.
    if (!m_marcas.remove(codigo))
        m_marcas.insert(codigo);
    pinta();
    // Puts the selection back on the row just clicked after its items have been replaced.
    dbgPagar->selectRow(linha);
}

// The check box works as a button: it is unchecked again after each click, while m_todos remembers
// which of the two actions comes next and the caption announces it. Marks made by hand are cleared
// in both directions.
void TfrmPagarCad::selecionaTodos()
{
    m_todos = !m_todos;
    m_marcas.clear();
    if (m_todos)
        for (const Pagar::Linha& l : m_linhas)
            m_marcas.insert(l.codigo);
    cbSelecionaTodos->setText(m_todos ? QStringLiteral("Deseleciona todos") : QStringLiteral("Seleciona todos"));
    const QSignalBlocker b(cbSelecionaTodos);
    cbSelecionaTodos->setChecked(false);
    pinta();
    if (!m_linhas.isEmpty())
        dbgPagar->selectRow(0);
}

void TfrmPagarCad::baixaAutomatica()
{
    // This desk's marks, in the list's order.
    QList<int> marcados;
    // Walks the list and not the set because a QSet has no fixed order, and the order matters
    // below, where the result is given as a count.
    for (const Pagar::Linha& l : m_linhas)
        if (m_marcas.contains(l.codigo))
            marcados << l.codigo;
    if (marcados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um título para baixa"));
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Confirma"),
            QStringLiteral("Confirma a baixa do(s) registro(s) selecionado(s) ?"), Dialogos::Icone::Pergunta,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    // Brings the window to the front on each way out from here on; the direct call after it does
    // the same before the work starts.
    const auto frente = qScopeGuard([this] { voltaAFrente(); });
    voltaAFrente();
    Pagar::ResultadoAutomatica r;
    Dialogos::protege([&] {
        r = Pagar::baixaAutomatica(
            m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, marcados, m_dm.Data_Atual.date(), Geral::progressoDaEspera());
    });
    // baixados counts settled payables from the start of marcados. With codes 7, 3 and 9 and a
    // count of 2, the marks of 7 and 3 are removed and 9 stays marked for another attempt.
    for (int i = 0; i < r.baixados; ++i)
        m_marcas.remove(marcados[i]);
    recarrega();
    if (r.falhou)
        Dialogos::erro(Pagar::Texto::ErrosAutomatica);
    else
        Dialogos::mensagem(QStringLiteral("Atenção"), Pagar::Texto::BaixaComSucesso, Dialogos::Icone::Informacao);
}

// Runs whenever the second page becomes current. With no current row it passes 0, which shows an
// empty payable and leaves "&Altera" and "&Elimina" disabled.
void TfrmPagarCad::entraLancamentos()
{
    const int linha = dbgPagar->currentRow();
    carregaTitulo(linha >= 0 && linha < m_linhas.size() ? m_linhas[linha].codigo : 0);
    edtConta->code()->setFocus();
}

void TfrmPagarCad::carregaTitulo(int codigo)
{
    // Emptied before the read, so that a failed read shows blank boxes and not the payable loaded
    // before.
    m_carregado.clear();
    if (codigo > 0)
        Dialogos::protege([&] { m_carregado = Pagar::carrega(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, codigo); });
    mostraTitulo(m_carregado.isEmpty() ? Pagar::Titulo() : Pagar::titulo(m_carregado));
    bbAltera->setEnabled(!m_carregado.isEmpty());
    bbElimina->setEnabled(!m_carregado.isEmpty());
}

// Fills the boxes from a payable and does not change m_carregado or the state. The same method
// serves a loaded payable, a blank one for inclusion, and the return after a cancel.
void TfrmPagarCad::mostraTitulo(const Pagar::Titulo& t)
{
    // Code 0 means none and is shown as a blank box. The lookup is refreshed after the code is in
    // place, so its description belongs to the new code.
    const auto codigo = [](zg::LookupBox* b, int v) {
        b->code()->setText(v > 0 ? QString::number(v) : QString());
        b->refresh(false);
    };
    codigo(edtConta, t.conta);
    codigo(edtFornecedor, t.fornecedor);
    codigo(edtHistorico, t.historico);
    codigo(edtCentro, t.centroCusto);
    // Setting text from the program emits no editingFinished, so the marker has to be updated here
    // as well. Without a history the question to the database is skipped.
    lRateio->setVisible(
        t.historico > 0 && Pagar::historicoRateado(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, t.historico));
    edtDocumento->setText(t.documento);
    dtEmissao->setDate(t.emissao);
    dtVencimento->setDate(t.vencimento);
    dtPagamento->setDate(t.pagamento);
    // A stored payable shows its zeros, while a new one leaves zero amounts blank for typing.
    // tituloDigitado() reads such a blank back as zero.
    const auto dinheiro = [&](CaixaMoeda* c, Moeda m) {
        if (t.codigo > 0 || m != Moeda())
            c->defineValor(m);
        else
            c->clear();
    };
    dinheiro(edtValor, t.valor);
    dinheiro(edtMulta, t.multa);
    dinheiro(edtJuros, t.juros);
    dinheiro(edtDesconto, t.desconto);
    dinheiro(edtOutros, t.outros);
    dinheiro(edtPago, t.pago);
    edtObs->setText(t.obs);
    lParcial->setVisible(t.parcial);
    lValorOriginal->setText(
        t.parcial ? QStringLiteral("Valor Original do Título: ") + t.parcialOriginal.toTexto() : QString());
    lValorOriginal->setVisible(t.parcial);
}

// Builds a payable from the boxes. In an alteration it starts from the loaded one, so what has no
// box on the screen, such as the code and the data of a partial settlement, is carried over; in an
// inclusion it starts empty.
Pagar::Titulo TfrmPagarCad::tituloDigitado() const
{
    Pagar::Titulo t
        = m_estado == Estado::Alterando && !m_carregado.isEmpty() ? Pagar::titulo(m_carregado) : Pagar::Titulo();
    if (m_estado == Estado::Incluindo)
        t.codigo = 0;
    t.conta = edtConta->code()->text().toInt();
    t.fornecedor = edtFornecedor->code()->text().toInt();
    t.historico = edtHistorico->code()->text().toInt();
    t.centroCusto = edtCentro->code()->text().toInt();
    t.documento = edtDocumento->text().trimmed();
    t.emissao = dtEmissao->date();
    t.vencimento = dtVencimento->date();
    t.pagamento = dtPagamento->date();
    // Text that is not an amount becomes zero here, just like a blank. grava() therefore checks
    // every amount box before calling this.
    t.valor = valorDe(edtValor).value_or(Moeda());
    t.multa = valorDe(edtMulta).value_or(Moeda());
    t.juros = valorDe(edtJuros).value_or(Moeda());
    t.desconto = valorDe(edtDesconto).value_or(Moeda());
    t.outros = valorDe(edtOutros).value_or(Moeda());
    t.pago = valorDe(edtPago).value_or(Moeda());
    t.obs = edtObs->text();
    return t;
}

// Single point for switching between browsing and editing. It reads m_carregado, so callers that
// clear or reload the payable do so first; otherwise "&Altera" and "&Elimina" would reflect the
// previous one.
void TfrmPagarCad::defineEstado(Estado e)
{
    m_estado = e;
    const bool ed = editando();
    for (QWidget* w : { static_cast<QWidget*>(bbGrava), static_cast<QWidget*>(bbCancela) })
        w->setEnabled(ed);
    bbInclui->setEnabled(!ed);
    bbRapidez->setEnabled(!ed);
    bbAltera->setEnabled(!ed && !m_carregado.isEmpty());
    bbElimina->setEnabled(!ed && !m_carregado.isEmpty());
    for (zg::LookupBox* b : { edtConta, edtFornecedor, edtHistorico, edtCentro }) {
        b->code()->setReadOnly(!ed);
        b->button()->setEnabled(ed);
    }
    for (QLineEdit* l : { edtDocumento, edtObs })
        l->setReadOnly(!ed);
    for (zg::DateEdit* d : { dtEmissao, dtVencimento, dtPagamento })
        d->setEnabled(ed);
    // Has an effect only in an alteration: the flag comes from the loaded payable, not from the
    // boxes.
    const bool parcial = !m_carregado.isEmpty() && Pagar::titulo(m_carregado).parcial && e == Estado::Alterando;
    for (CaixaMoeda* c : { edtValor, edtMulta, edtJuros, edtDesconto, edtOutros, edtPago })
        c->setReadOnly(!ed);
    // Comes after the loop to override it for this box: the value of a partially settled payable
    // stays locked while the other amounts can be edited.
    edtValor->setReadOnly(!ed || parcial);
    cbSequencial->setEnabled(ed);
    // If the box was marked, this fires its toggled handler, which also puts the number of times
    // back to 0.
    if (!ed)
        cbSequencial->setChecked(false);
    edtVezes->setEnabled(ed && cbSequencial->isChecked());
    // Changing page needs the right and no edit in progress. The current tab stays enabled in any
    // case, since QTabWidget moves away from a current tab that gets disabled.
    const bool livre = !ed && m_dm.sessao().Direitos.VerifPagar;
    for (int i = 0; i < pcPagar->count(); ++i)
        pcPagar->setTabEnabled(i, livre || i == pcPagar->currentIndex());
}

void TfrmPagarCad::inclui()
{
    // Cleared before defineEstado(), so that nothing of the payable shown before is taken for the
    // new one.
    m_carregado.clear();
    mostraTitulo({});
    defineEstado(Estado::Incluindo);
    edtConta->code()->setFocus();
}

void TfrmPagarCad::altera()
{
    if (m_carregado.isEmpty())
        return;
    defineEstado(Estado::Alterando);
    edtConta->code()->setFocus();
}

// Restores the boxes from m_carregado without reading the database. After a cancelled inclusion
// that is empty, and the page goes blank.
void TfrmPagarCad::cancela()
{
    defineEstado(Estado::Navegando);
    mostraTitulo(m_carregado.isEmpty() ? Pagar::Titulo() : Pagar::titulo(m_carregado));
}

void TfrmPagarCad::calculaPago()
{
    // The paid amount is worked out only once there is a payment date, so a payable that is not
    // being settled does not get one.
    if (!editando() || dtPagamento->date().isNull())
        return;
    const Pagar::Titulo t = tituloDigitado();
    // Replaces whatever was in the paid box each time one of the five amount boxes is left. To
    // settle in part, the smaller amount is typed after them.
    edtPago->defineValor(t.devido());
}

void TfrmPagarCad::atualizaVezes()
{
    const int n = edtVezes->text().toInt();
    if (n <= 0 || !dtVencimento->date().isValid())
        return;
    const QString f = QStringLiteral("dd/MM/yyyy");
    // The first instalment counts as one of the times, hence n - 1: 3 times from a due date in
    // March ends in May. addMonths() falls back to the last day when the target month is shorter,
    // so the 31st can become the 30th.
    lVezes->setText(QStringLiteral("Vezes. De %1 até %2.")
                        .arg(dtVencimento->date().toString(f), dtVencimento->date().addMonths(n - 1).toString(f)));
}

// Finds the box for a column named in a validation error. Names without an entry end at the save
// button, so callers can set the focus without testing for null.
QWidget* TfrmPagarCad::campo(const QString& coluna) const
{
    if (coluna == QLatin1String("CONTA"))
        return edtConta->code();
    if (coluna == QLatin1String("CODIGO_FORNECEDOR"))
        return edtFornecedor->code();
    if (coluna == QLatin1String("ID_HISTORICO"))
        return edtHistorico->code();
    if (coluna == QLatin1String("CODIGO_CENTRO_CUSTO"))
        return edtCentro->code();
    if (coluna == QLatin1String("DATA_VENCIMENTO"))
        return dtVencimento;
    if (coluna == QLatin1String("DATA_PAGAMENTO"))
        return dtPagamento;
    if (coluna == QLatin1String("VEZES"))
        return edtVezes;
    if (coluna == QLatin1String("VALOR"))
        return edtValor;
    if (coluna == QLatin1String("VLR_PAGO"))
        return edtPago;
    return bbGrava;
}

// Checks in steps, each leaving the edit open when it fails: the amounts, the rules, then either
// the settlement or the plain save. m_carregado and the state change only after the database call
// has succeeded.
void TfrmPagarCad::grava()
{
    // A blank amount is accepted as zero; any other text has to pass the box's own check, because
    // tituloDigitado() would turn a bad one into zero unnoticed.
    for (CaixaMoeda* c : { edtValor, edtMulta, edtJuros, edtDesconto, edtOutros, edtPago })
        if (!c->text().trimmed().isEmpty() && !c->confere())
            return;
    const Pagar::Titulo t = tituloDigitado();
    const bool sequencial = cbSequencial->isChecked();
    // 0 when the entry is not sequential, whatever number is still in the box.
    const int vezes = sequencial ? edtVezes->text().toInt() : 0;
    try {
        Pagar::valida(t, sequencial, vezes);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        campo(e.field())->setFocus();
        return;
    }
    // A payable being settled takes another path, and the question about similar documents and the
    // plain save below are not reached.
    if (t.baixando()) {
        baixa(t);
        return;
    }
    auto& c = m_dm.dbTolvane();
    // Asked for a single new payable. An alteration would resemble itself, and a sequence repeats
    // the same document on purpose from month to month.
    if (m_estado == Estado::Incluindo && !sequencial) {
        bool semelhante = false;
        Dialogos::protege([&] { semelhante = Pagar::semelhante(c, m_dm.sessao().IdEmpresaSel, t); });
        if (semelhante
            && Dialogos::pergunta(QStringLiteral("Atenção"),
                   QStringLiteral(
                       "Este documento já poderá ter sido lançado.Dados semelhandtes. Continua mesmo assim?"),
                   Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Nao)
                != Botao::Sim)
            return;
    }
    QList<int> codigos;
    try {
        codigos = Pagar::grava(c, m_dm.sessao().IdEmpresaSel, t, vezes, m_carregado);
    } catch (const zk::Error& e) {
        // The edit stays for another attempt.
        Dialogos::erro(e.message());
        bbGrava->setFocus();
        return;
    }
    // Read back so that m_carregado holds the row as stored, ready for another alteration. For a
    // sequence it is the first payable created.
    m_carregado = Pagar::carrega(c, m_dm.sessao().IdEmpresaSel, codigos.first());
    defineEstado(Estado::Navegando);
    recarrega();
    // A sequence is best seen in the list; after a single payable the focus is ready for the next
    // inclusion.
    if (sequencial)
        pcPagar->setCurrentIndex(0);
    else
        bbInclui->setFocus();
}

void TfrmPagarCad::voltaAFrente()
{
    PecasPagar::voltaAFrente(*this);
}

// Settles the typed payable by one of two paths: a history with a split goes to its own dialog,
// any other is settled here after the form of payment and a confirmation. The returns before the
// database call leave the edit open with what was typed.
void TfrmPagarCad::baixa(const Pagar::Titulo& t)
{
    // Covers every return below, so no way out leaves another window of the program in front.
    const auto frente = qScopeGuard([this] { voltaAFrente(); });
    auto& c = m_dm.dbTolvane();
    const int empresa = m_dm.sessao().IdEmpresaSel;
    if (Pagar::historicoRateado(c, empresa, t.historico)) {
        // Two refusals come before the dialog opens: one about the payable, which leads to the box
        // concerned, and one about the split of the history, which is not in this page and so
        // moves no focus.
        if (const auto r = Pagar::recusaAberturaRateio(t)) {
            Dialogos::erro(r->mensagem);
            campo(r->campo)->setFocus();
            return;
        }
        if (const auto r = Pagar::recusaRateio(c, empresa, t.historico)) {
            Dialogos::erro(*r, Pagar::Texto::TituloRateio);
            return;
        }
        // A new payable is settled without being kept: nothing is written for it.
        Pagar::Titulo escrito = t;
        escrito.codigo = m_estado == Estado::Incluindo ? 0 : m_carregado.value(QStringLiteral("CODIGO")).toInt();
        TfrmPagarCadRateio r(m_dm, escrito, m_carregado, *m_forma, this);
        r.exec();
        // The dialog may have settled the payable or been closed without doing so. Reading it
        // again shows the outcome in either case; a new payable has no row to read and leaves
        // m_carregado empty.
        m_carregado = escrito.codigo > 0 ? Pagar::carrega(c, empresa, escrito.codigo) : QVariantMap();
        defineEstado(Estado::Navegando);
        recarrega();
        pcPagar->setCurrentIndex(0);
        return;
    }
    QString texto = QStringLiteral("Será feita a baixa do Título em referência.");
    // Decided once and used three times: for the warning, for the text of the question and for the
    // settlement itself.
    const bool parcial = Pagar::ehParcial(t);
    if (parcial) {
        if (!TfrmPagarCadMensParcial::avanca(this))
            return;
        texto = QStringLiteral("Será feita a baixa parcial do Título em referência.");
    }
    // Asked before the form of payment, so that a refused settlement does not make the operator
    // choose one for nothing.
    if (const auto r = Pagar::recusaBaixa(t)) {
        Dialogos::erro(*r);
        edtPago->setFocus();
        return;
    }
    const std::optional<Pagar::Forma> forma = m_forma->pergunta();
    // The payment form's close may leave the main window active: the questions
    // that follow are asked over this screen, not over the main window.
    voltaAFrente();
    // Closing the form without a choice abandons the settlement, but not the edit.
    if (!forma) {
        Dialogos::erro(Pagar::Texto::FormaNaoInformada);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Confirma"), texto + QLatin1Char('\n') + QStringLiteral("Confirma a baixa?"),
            Dialogos::Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    // The question's close may leave the main window active in turn.
    voltaAFrente();
    try {
        Pagar::baixa(c, empresa, t, m_carregado, *forma, parcial);
    } catch (const zk::Error& e) {
        Dialogos::erro(Pagar::mensagemFalha(e));
        bbGrava->setFocus();
        return;
    }
    // The settled payable leaves the open list, so it is dropped before defineEstado(), which then
    // disables "&Altera" and "&Elimina".
    m_carregado.clear();
    defineEstado(Estado::Navegando);
    recarrega();
    pcPagar->setCurrentIndex(0);
    Dialogos::mensagem(QStringLiteral("Atenção"), Pagar::Texto::BaixaComSucesso, Dialogos::Icone::Informacao);
}

// Deletes the payable loaded on this page, not the current row of the list. The rules may refuse
// it before the question is asked, and No is the default answer.
void TfrmPagarCad::elimina()
{
    if (m_carregado.isEmpty())
        return;
    if (const auto r = Pagar::recusaEliminacao(Pagar::titulo(m_carregado))) {
        Dialogos::erro(*r);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidade"), QStringLiteral("Confirma eliminação do registro?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    try {
        // Receives the whole loaded record and not just its code. On failure m_carregado is kept,
        // so the payable stays on the page.
        Pagar::elimina(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_carregado);
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Eliminação não processada.\n") + e.message());
        edtConta->code()->setFocus();
        return;
    }
    // Dropped before the list is shown again, as the boxes still hold a payable that no longer
    // exists. Entering the page again loads whichever row is current then.
    m_carregado.clear();
    recarrega();
    pcPagar->setCurrentIndex(0);
}

/*
 * Edits the company's PCMSO schedules on three tabs: the schedule list, the actions of one
 * schedule and the form of one action. m_cabecalhos holds the listed schedules, m_atual and m_ctx
 * the loaded one, m_acoes its actions and m_acao the action in edit, each reached through the one
 * before. m_abasLivres, m_editando and m_abaAnterior decide whether the user may change tab, while
 * the code itself moves with vaiPara(), which skips that check. Browsing also changes the client
 * selected in the whole program, and done() puts it back on closing.
 */
#include "documents/screens/CronogramaCad.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "core/screens/chaves/ChavesDocumentos.h"
#include "documents/ImpressaoCronogramas.h"
#include "documents/screens/CronogramaDialogos.h"
#include "documents/screens/RelCronograma.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/view/PreviewView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace C = Cronogramas;
using zk::grid::DateEdit;
using zk::grid::FormBuilder;

namespace {

// The values are tab indexes, so they have to keep the order of the addTab() calls in the
// constructor.
enum Aba { AbaCronograma = 0, AbaAcoes = 1, AbaManutencao = 2 };

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Handlers use the current row directly as an index into m_cabecalhos or m_acoes. That holds
    // because one row is selected at a time and the grid does not sort; turning sorting on would
    // make the rows point at other entries.
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setAlternatingRowColors(true);
    g->setStyleSheet(QStringLiteral("QTableWidget { alternate-background-color: #e4e4e4; background: white; }"));
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(false);
    return g;
}

QTableWidgetItem* item(const QString& texto, bool direita = false)
{
    auto* i = new QTableWidgetItem(texto);
    if (direita)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QString dataTexto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TfrmCronogramaCad::TfrmCronogramaCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmCronogramaCad"));
    setWindowTitle(QStringLiteral("Cronograma de Ações do PCMSO"));
    // Taken before the first search, which may already select another client.
    m_clienteAoAbrir = dm.cliente().id();
    m_abasLivres = direito();
    auto* l = new QVBoxLayout(this);
    pcEmpresa = new QTabWidget(this);
    pcEmpresa->setObjectName(QStringLiteral("pcEmpresa"));
    l->addWidget(pcEmpresa);
    auto* rodape = new QHBoxLayout;
    auto* bbFecha = botao(this, "bbFecha", QStringLiteral("&Fecha"));
    rodape->addStretch();
    rodape->addWidget(bbFecha);
    l->addLayout(rodape);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    auto* t1 = new QWidget;
    t1->setObjectName(QStringLiteral("tsCronograma"));
    auto* t2 = new QWidget;
    t2->setObjectName(QStringLiteral("tsAcoes"));
    auto* t3 = new QWidget;
    t3->setObjectName(QStringLiteral("tsManutencao"));
    pcEmpresa->addTab(t1, QStringLiteral("Cronograma"));
    pcEmpresa->addTab(t2, QStringLiteral("Ações"));
    pcEmpresa->addTab(t3, QStringLiteral("Manutenção"));
    // The pages are built before the signal and the event filters are connected, because the
    // widgets those use are created in here.
    montaCronogramas(t1);
    montaAcoes(t2);
    montaManutencao(t3);
    NavegacaoTeclas::instala(t3);
    // Hidden by default; mostraSelecao(true) turns the dialog into a picker.
    bbSeleciona->hide();

    // Tabs change only while the lock is open; a refused change goes back.
    connect(pcEmpresa, &QTabWidget::currentChanged, this, [this](int aba) {
        if (m_abrindo) {
            // While the dialog opens, a tab change is only noted; showEvent() runs the first
            // search itself.
            m_abaAnterior = aba;
            return;
        }
        if (!m_abasLivres && aba != m_abaAnterior) {
            // Blocking the signal keeps the way back from entering this handler a second time.
            const QSignalBlocker b(pcEmpresa);
            pcEmpresa->setCurrentIndex(m_abaAnterior);
            return;
        }
        abaMudou(aba);
    });
    mePesquisa->installEventFilter(this);
    dbgCronograma->installEventFilter(this);
    dbgAcoes->installEventFilter(this);
    Geral::CriaFundo(this);
}

TfrmCronogramaCad::~TfrmCronogramaCad() = default;

bool TfrmCronogramaCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(alvo, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    // The right arrow after the text searches, as "Busca..." does.
    if (alvo == mePesquisa && k == Qt::Key_Right && mePesquisa->cursorPosition() == mePesquisa->text().size()) {
        // The search field is chosen from the text, as with the button. With the cursor anywhere
        // before the end, the arrow moves as usual.
        busca();
        return true;
    }
    // Enter on a list chooses the schedule in selection mode, else opens the action.
    if ((alvo == dbgCronograma || alvo == dbgAcoes) && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        if (bbSeleciona->isVisible())
            bbSeleciona->click();
        else if (alvo == dbgAcoes && bbAlteraAcao->isEnabled() && m_abasLivres)
            alteraAcao();
        // Consumed even when neither branch acts, so Enter on a list does not travel on to the
        // dialog, where it could press a default button.
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}

bool TfrmCronogramaCad::direito() const
{
    return m_dm.sessao().Direitos.VerifCronograma;
}

void TfrmCronogramaCad::montaCronogramas(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    auto* busca = new QWidget(aba);
    FormBuilder f(busca, 3);
    cbPesquisa = f.options({ .name = "cbPesquisa", .label = "Procura por:" },
        zk::grid::Option::texts({ QStringLiteral("Código"), QStringLiteral("Razão Social") }));
    // Starts on "Razão Social". Index 0 stands for the code and any other for the name wherever
    // this combo is read.
    cbPesquisa->setCurrentIndex(1);
    mePesquisa = f.text(
        { .name = "mePesquisa", .label = "Texto a procurar:", .length = 40, .letters = zk::grid::Case::Upper });
    auto* bbBusca = botao(busca, "bbBusca", QStringLiteral("Busca..."));
    f.add(bbBusca, QString());
    v->addWidget(busca);
    dbgCronograma = grade(aba, "dbgCronograma",
        { QStringLiteral("Cronograma"), QStringLiteral("Cliente"), QStringLiteral("Razão Social"),
            QStringLiteral("Ano Inicio"), QStringLiteral("Ano Fim") });
    dbgCronograma->setColumnWidth(0, 90);
    dbgCronograma->setColumnWidth(1, 70);
    dbgCronograma->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    v->addWidget(dbgCronograma, 1);
    auto* b = new QHBoxLayout;
    bbInclui = botao(aba, "bbIncluiCronograma", QStringLiteral("&Inclui"));
    bbImprime = botao(aba, "bbImprime", QStringLiteral("Im&prime"));
    bbSeleciona = botao(aba, "bbSeleciona", QStringLiteral("&Seleção"));
    bbElimina = botao(aba, "bbEliminaCronograma", QStringLiteral("&Elimina"));
    bbCliente = botao(aba, "bbCliente", QStringLiteral("Cl&iente"));
    bbClona = botao(aba, "bbClona", QStringLiteral("&Clona"));
    for (QPushButton* x : { bbInclui, bbImprime, bbSeleciona, bbElimina, bbCliente, bbClona })
        b->addWidget(x);
    b->addStretch();
    v->addLayout(b);

    connect(bbBusca, &QPushButton::clicked, this, &TfrmCronogramaCad::busca);
    connect(mePesquisa, &QLineEdit::returnPressed, this, &TfrmCronogramaCad::busca);
    // activated fires only when the user picks an entry. busca() sets the index from code, so it
    // does not start this full listing as well as its own search.
    connect(cbPesquisa, &QComboBox::activated, this, [this] {
        // A new field lists every schedule of the company again, by it.
        Dialogos::protege([this] {
            const auto campo = cbPesquisa->currentIndex() == 0 ? C::CampoBusca::Codigo : C::CampoBusca::RazaoSocial;
            m_cabecalhos = C::pesquisa(m_dm.dbTolvane(), C::Tipo::PCMSO, m_dm.sessao().IdEmpresaSel, campo, {}, false);
        });
        // The field and so the order may have changed, which makes the former row meaningless; the
        // list starts again at its first entry.
        mostraCabecalhos(0);
    });
    connect(bbInclui, &QPushButton::clicked, this, &TfrmCronogramaCad::incluiCabecalho);
    connect(bbClona, &QPushButton::clicked, this, &TfrmCronogramaCad::clona);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmCronogramaCad::eliminaCabecalho);
    connect(bbSeleciona, &QPushButton::clicked, this, [this] {
        // With no current row nothing is stored and the dialog stays open.
        if (const auto h = cabecalhoSelecionado()) {
            m_escolhido = h->idCronograma;
            accept();
        }
    });
    connect(dbgCronograma, &QTableWidget::cellDoubleClicked, this, [this] {
        if (const auto h = cabecalhoSelecionado()) {
            m_escolhido = h->idCronograma;
            accept();
        }
    });
    connect(bbCliente, &QPushButton::clicked, this, [this] {
        if (!m_dm.sessao().Direitos.VerifClientes) {
            Dialogos::erro(QStringLiteral("Acesso negado"));
            return;
        }
        Telas::abre(Chaves::ClienteCad, this);
    });
    connect(bbImprime, &QPushButton::clicked, this, [this] {
        TfrmRelCronograma rel(m_dm, this);
        rel.abertoPeloEditor();
        rel.exec();
    });
}

void TfrmCronogramaCad::montaAcoes(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    lCronograma = new QLabel(aba);
    lCronograma->setObjectName(QStringLiteral("lCronograma"));
    v->addWidget(lCronograma);
    auto* busca = new QWidget(aba);
    FormBuilder f(busca, 1);
    mePesqAtividade = f.text(
        { .name = "mePesqAtividade", .label = "Texto a procurar:", .length = 40, .letters = zk::grid::Case::Upper });
    v->addWidget(busca);
    dbgAcoes = grade(aba, "dbgAcoes",
        { QStringLiteral("Item"), QStringLiteral("Descrição"), QStringLiteral("Data Inicial"),
            QStringLiteral("Data Final") });
    dbgAcoes->setColumnWidth(0, 70);
    dbgAcoes->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgAcoes->setColumnWidth(2, 100);
    dbgAcoes->setColumnWidth(3, 100);
    v->addWidget(dbgAcoes, 1);
    auto* b = new QHBoxLayout;
    bbImprimeAcoes = botao(aba, "bbImprimeAcoes", QStringLiteral("Im&prime"));
    bbIncluiAcao = botao(aba, "bbInclui", QStringLiteral("&Inclui"));
    bbAlteraAcao = botao(aba, "bbAltera", QStringLiteral("&Altera"));
    bbEliminaAcao = botao(aba, "bbElimina", QStringLiteral("&Elimina"));
    bbGrafico = botao(aba, "bbGrafico", QStringLiteral("&Gráfico"));
    for (QPushButton* x : { bbImprimeAcoes, bbIncluiAcao, bbAlteraAcao, bbEliminaAcao, bbGrafico })
        b->addWidget(x);
    b->addStretch();
    v->addLayout(b);
    // The actions are read again from the database at each change of the text, not filtered in
    // memory.
    connect(mePesqAtividade, &QLineEdit::textChanged, this, &TfrmCronogramaCad::listaAcoes);
    connect(bbImprimeAcoes, &QPushButton::clicked, this, &TfrmCronogramaCad::imprimeAcoes);
    connect(bbIncluiAcao, &QPushButton::clicked, this, &TfrmCronogramaCad::incluiAcao);
    connect(bbAlteraAcao, &QPushButton::clicked, this, &TfrmCronogramaCad::alteraAcao);
    connect(bbEliminaAcao, &QPushButton::clicked, this, &TfrmCronogramaCad::eliminaAcao);
    connect(bbGrafico, &QPushButton::clicked, this, &TfrmCronogramaCad::grafico);
    connect(dbgAcoes, &QTableWidget::cellDoubleClicked, this, [this] {
        if (bbSeleciona->isVisible())
            bbSeleciona->click();
        else if (m_abasLivres)
            alteraAcao();
    });
}

void TfrmCronogramaCad::montaManutencao(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    auto* corpo = new QWidget(aba);
    FormBuilder f(corpo, 2);
    edtCliente = caixaDeValor(f, "edtCliente", QStringLiteral("Cliente"), 70);
    f.newRow();
    edtAnoBase = caixaDeValor(f, "edtAnoBase", QStringLiteral("Ano Base"), 5);
    f.newRow();
    edtInicio = caixaDeValor(f, "edtInicio", QStringLiteral("Inicio"), 10);
    edtFim = caixaDeValor(f, "edtFim", QStringLiteral("Fim"), 10);
    f.newRow();
    dbmAtividade = f.memo({ .name = "dbmAtividade", .label = "Atividade", .span = 2 }, 5);
    f.newRow();
    dtDataInicial = f.date({ .name = "dtDataInicial", .label = "Data Inicial" });
    dtDataFinal = f.date({ .name = "dtDataFinal", .label = "Data Final" });
    f.newRow();
    auto* gbTipo = new QGroupBox(QStringLiteral("Tipo de Atividade"), corpo);
    gbTipo->setObjectName(QStringLiteral("gbTipo"));
    auto* gt = new QGridLayout(gbTipo);
    rgTipo = new QButtonGroup(this);
    const auto& tipos = C::tiposAtividade();
    for (int i = 0; i < tipos.size(); ++i) {
        auto* r = new QRadioButton(tipos[i].rotulo, gbTipo);
        r->setObjectName(QStringLiteral("rbTipo") + tipos[i].codigo);
        // The button's id is the type's index in tiposAtividade(); mostraAcao() and acaoEditada()
        // translate between code and button through it.
        rgTipo->addButton(r, i);
        // Filled down the columns, three to each: i = 4 goes to row 1, column 1.
        gt->addWidget(r, i % 3, i / 3);
    }
    f.add(gbTipo, QString(), 2);
    f.newRow();
    cbRealizada = new QCheckBox(QStringLiteral("Realizada"), corpo);
    cbRealizada->setObjectName(QStringLiteral("cbRealizada"));
    f.add(cbRealizada, QString());
    dtDataRealizacao = f.date({ .name = "dtDataRealizacao", .label = "Data da Realização" });
    f.newRow();
    meHora = f.text({ .name = "meHora", .label = "Hora", .length = 5 });
    // With this mask an untouched box reads as ":" and not as an empty text, which matters to
    // whoever tests the hour.
    meHora->setInputMask(QStringLiteral("99:99;_"));
    edtQtdParticipantes
        = f.text({ .name = "edtQtdParticipantes", .label = "Qtd. Participantes", .length = 2, .digits = true });
    f.newRow();
    cbProfissional = f.options({ .name = "cbProfissional", .label = "Profissional Responsável" }, {});
    cbProfissional->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    edtExecutor
        = f.text({ .name = "edtExecutor", .label = "Executor", .length = 80, .letters = zk::grid::Case::Upper });
    edtExecutor->setMinimumWidth(FormBuilder::widthFor(edtExecutor, 30, false));
    v->addWidget(corpo);
    v->addStretch();
    auto* b = new QHBoxLayout;
    bbImportar = botao(aba, "bbImportar", QStringLiteral("Importar do Cadastro\nde Ações\ndo PCMSO"));
    bbGrava = botao(aba, "bbGrava", QStringLiteral("&Grava"));
    bbCancela = botao(aba, "bbCancela", QStringLiteral("&Cancela"));
    b->addWidget(bbImportar);
    b->addStretch();
    b->addWidget(bbGrava);
    b->addWidget(bbCancela);
    v->addLayout(b);

    // Connected to the end of editing, so a half-typed date does not move the final date, nor does
    // mostraAcao() when it loads a stored one.
    connect(dtDataInicial, &DateEdit::editingFinished, this, &TfrmCronogramaCad::dataInicialSaiu);
    connect(cbRealizada, &QCheckBox::toggled, this, &TfrmCronogramaCad::realizadaMudou);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmCronogramaCad::gravaAcao);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmCronogramaCad::cancelaAcao);
    connect(bbImportar, &QPushButton::clicked, this, &TfrmCronogramaCad::importa);
    // Entering "Executor" empty takes the chosen professional's name.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        // Index 0 is the "not informed" entry, which must not be copied as a name; a text already
        // in the box is kept.
        if (agora == edtExecutor && edtExecutor->text().isEmpty() && cbProfissional->currentIndex() > 0)
            edtExecutor->setText(cbProfissional->currentText().toUpper());
    });
}

void TfrmCronogramaCad::mostraSelecao(bool visivel)
{
    bbSeleciona->setVisible(visivel);
}

std::optional<int> TfrmCronogramaCad::escolhe(QWidget* parent)
{
    Telas::Abertura a;
    // The screen is created by Telas from its key, so selection mode is switched on through this
    // callback. The cast passes over a widget of another type.
    a.prepara = [](QWidget* w) {
        if (auto* t = qobject_cast<TfrmCronogramaCad*>(w))
            t->mostraSelecao(true);
    };
    return Telas::abre(Chaves::Cronogramas, parent, a);
}

void TfrmCronogramaCad::escondeImpressao()
{
    m_imprimeCronogramas = false;
    bbImprime->hide();
}

void TfrmCronogramaCad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first showing loads the list; a later one, such as after the window was hidden,
    // keeps the user's tab and position.
    if (!m_abrindo)
        return;
    // m_abrindo is still true here, so the tab handler only notes the index and loads nothing.
    pcEmpresa->setCurrentIndex(AbaCronograma);
    m_abaAnterior = AbaCronograma;
    pesquisa();
    m_abrindo = false;
    mePesquisa->setFocus();
}

void TfrmCronogramaCad::done(int r)
{
    // Accepting, rejecting and Esc end in done(), so this one test keeps an open action from being
    // lost by any of them.
    if (m_editando) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        return;
    }
    // The selected client of the whole program comes back.
    if (m_clienteAoAbrir > 0 && m_dm.cliente().id() != m_clienteAoAbrir)
        Dialogos::protege([&] { m_dm.cliente().seleciona(m_clienteAoAbrir); });
    QDialog::done(r);
}

void TfrmCronogramaCad::pesquisa()
{
    const auto campo = cbPesquisa->currentIndex() == 0 ? C::CampoBusca::Codigo : C::CampoBusca::RazaoSocial;
    // Remembered before the refill, which drops the grid's current row.
    const int linha = dbgCronograma->currentRow();
    if (!Dialogos::protege([&] {
            m_cabecalhos
                = C::pesquisa(m_dm.dbTolvane(), C::Tipo::PCMSO, m_dm.sessao().IdEmpresaSel, campo, mePesquisa->text());
        }))
        return;
    // The client of the first schedule found becomes the program's selected client. Schedules with
    // no client code, and a client already selected, cause no change.
    if (!m_cabecalhos.isEmpty() && m_cabecalhos.front().idCliente > 0
        && m_cabecalhos.front().idCliente != m_dm.cliente().id())
        Dialogos::protege([&] { m_dm.cliente().seleciona(m_cabecalhos.front().idCliente); });
    mostraCabecalhos(linha);
}

void TfrmCronogramaCad::mostraCabecalhos(int linha)
{
    // Going through zero rows drops the old cells and the old selection before the new rows are
    // written.
    dbgCronograma->setRowCount(0);
    dbgCronograma->setRowCount(int(m_cabecalhos.size()));
    for (int i = 0; i < m_cabecalhos.size(); ++i) {
        const auto& h = m_cabecalhos[i];
        dbgCronograma->setItem(i, 0, item(QString::number(h.idCronograma), true));
        dbgCronograma->setItem(i, 1, item(QString::number(h.idCliente), true));
        dbgCronograma->setItem(i, 2, item(h.razaoSocial));
        dbgCronograma->setItem(i, 3, item(QString::number(h.anoIni), true));
        dbgCronograma->setItem(i, 4, item(QString::number(h.anoFim), true));
    }
    // Keeps the position as far as the new list allows: row 4 in a list of 3 becomes row 2, and -1
    // (no row) becomes row 0. The emptiness test comes first because an empty list would give an
    // upper bound of -1, below the lower one.
    if (!m_cabecalhos.isEmpty())
        dbgCronograma->selectRow(qBound(0, linha, int(m_cabecalhos.size()) - 1));
    atualizaBotoes();
}

void TfrmCronogramaCad::busca()
{
    const QString t = mePesquisa->text().trimmed();
    // The form of the text decides the field, whatever the user had picked. Setting the index here
    // does not emit activated, so only the pesquisa() below reads the database.
    if (!t.isEmpty())
        cbPesquisa->setCurrentIndex(C::campoDoTexto(t) == C::CampoBusca::Codigo ? 0 : 1);
    if (!t.isEmpty())
        pesquisa();
    atualizaBotoes();
}

std::optional<C::Cabecalho> TfrmCronogramaCad::cabecalhoSelecionado() const
{
    const int i = dbgCronograma->currentRow();
    // The current row is -1 when the grid has none, so callers get nothing and must test for it.
    if (i < 0 || i >= m_cabecalhos.size())
        return std::nullopt;
    return m_cabecalhos[i];
}

void TfrmCronogramaCad::atualizaBotoes()
{
    // The state of buttons and tabs is derived from m_cabecalhos, m_acoes, m_editando and
    // m_abasLivres each time. Code that changes one of them has to call this method afterwards,
    // directly or through the two list methods.
    const bool temCabecalhos = !m_cabecalhos.isEmpty();
    const bool d = direito();
    // Writing headers needs the schedule right, as their actions do.
    bbInclui->setEnabled(d);
    bbImprime->setEnabled(temCabecalhos);
    bbSeleciona->setEnabled(temCabecalhos);
    bbElimina->setEnabled(temCabecalhos && d);
    bbClona->setEnabled(temCabecalhos && d);
    const bool temAcoes = !m_acoes.isEmpty();
    bbAlteraAcao->setEnabled(temAcoes && !m_editando);
    bbImprimeAcoes->setEnabled(temAcoes);
    bbEliminaAcao->setEnabled(temAcoes && !m_editando);
    bbGrafico->setEnabled(temAcoes);
    bbIncluiAcao->setEnabled(!m_editando);
    bbGrava->setEnabled(m_editando);
    bbCancela->setEnabled(m_editando);
    bbImportar->setEnabled(m_editando);
    // The tabs a user may go to: the actions of a listed schedule with the
    // right, the maintenance only while an action is open.
    pcEmpresa->setTabEnabled(AbaCronograma, !m_editando);
    pcEmpresa->setTabEnabled(AbaAcoes, !m_editando && m_abasLivres && temCabecalhos);
    pcEmpresa->setTabEnabled(AbaManutencao, m_editando);
}

void TfrmCronogramaCad::carregaCabecalhoAtual()
{
    const auto h = cabecalhoSelecionado();
    if (!h) {
        // Leaves no schedule loaded, so the methods that need one return early and abaMudou()
        // sends the user back to the list.
        m_atual.reset();
        return;
    }
    Dialogos::protege([&] {
        // The header is read again by its keys, not taken from the list, so a change made since
        // the search is picked up.
        m_atual = C::cabecalho(m_dm.dbTolvane(), C::Tipo::PCMSO, h->idEmpresa, h->idCronograma);
        if (!m_atual)
            return;
        // m_ctx belongs to m_atual: the action reads and writes take it, so both have to be loaded
        // together.
        m_ctx = C::contexto(m_dm.dbTolvane(), C::Tipo::PCMSO, *m_atual);
        if (m_atual->idCliente > 0 && m_atual->idCliente != m_dm.cliente().id())
            m_dm.cliente().seleciona(m_atual->idCliente);
    });
    if (!m_atual)
        return;
    edtCliente->setText(m_atual->razaoSocial);
    edtAnoBase->setText(QString::number(m_atual->anoIni));
    edtInicio->setText(dataTexto(m_ctx.inicio));
    edtFim->setText(dataTexto(m_ctx.fim));
}

void TfrmCronogramaCad::abaMudou(int aba)
{
    const int anterior = m_abaAnterior;
    // Updated before the redirects below, since vaiPara() writes its own target into the same
    // field.
    m_abaAnterior = aba;
    if (aba == AbaManutencao) {
        // Arriving without an open action would show a form with nothing to save, so the user is
        // sent to the actions with a notice.
        if (!m_editando) {
            Dialogos::aviso(QStringLiteral("Você deve incluir ou alterar o registro."));
            vaiPara(AbaAcoes);
            return;
        }
        return;
    }
    // The schedule is loaded on leaving the list, when the selected row may be a new one, and
    // again on coming back to it.
    if (anterior == AbaCronograma || aba == AbaCronograma)
        carregaCabecalhoAtual();
    if (aba == AbaCronograma) {
        // The search is repeated on return, so the list shows the headers as they are stored now.
        pesquisa();
        return;
    }
    // "Ações".
    if (!m_atual) {
        vaiPara(AbaCronograma);
        return;
    }
    lCronograma->setText(QStringLiteral("Cronograma: %1-%2 Período Referência: %3/%4")
                             .arg(m_atual->idCronograma)
                             .arg(m_atual->descricao)
                             .arg(m_atual->anoIni)
                             .arg(m_atual->anoFim));
    listaAcoes();
}

void TfrmCronogramaCad::listaAcoes()
{
    if (!m_atual)
        return;
    const int linha = dbgAcoes->currentRow();
    // If the read fails, m_acoes keeps its former content and the grid is drawn from that again.
    Dialogos::protege([&] { m_acoes = C::acoes(m_dm.dbTolvane(), m_ctx, mePesqAtividade->text()); });
    dbgAcoes->setRowCount(0);
    dbgAcoes->setRowCount(int(m_acoes.size()));
    for (int i = 0; i < m_acoes.size(); ++i) {
        const auto& a = m_acoes[i];
        dbgAcoes->setItem(i, 0, item(QString::number(a.idItem), true));
        // Line breaks and repeated blanks are folded so a long text fits one grid row; m_acoes
        // keeps the text as read.
        dbgAcoes->setItem(i, 1, item(a.descricao.simplified()));
        dbgAcoes->setItem(i, 2, item(dataTexto(a.dataInicial)));
        dbgAcoes->setItem(i, 3, item(dataTexto(a.dataFinal)));
    }
    if (!m_acoes.isEmpty())
        dbgAcoes->selectRow(qBound(0, linha, int(m_acoes.size()) - 1));
    atualizaBotoes();
}

void TfrmCronogramaCad::mostraAcao(const C::Acao& a)
{
    dbmAtividade->setPlainText(a.descricao);
    dtDataInicial->setDate(a.dataInicial);
    dtDataFinal->setDate(a.dataFinal);
    const auto& tipos = C::tiposAtividade();
    // A code that is not in the list falls back to the last type, so one button is always checked.
    int t = int(tipos.size()) - 1;
    for (int i = 0; i < tipos.size(); ++i)
        if (tipos[i].codigo == a.tipo)
            t = i;
    rgTipo->button(t)->setChecked(true);
    {
        // realizadaMudou() is held back because it would apply defaults or clear fields; here the
        // values and the locks below come from the action itself.
        const QSignalBlocker b(cbRealizada);
        cbRealizada->setChecked(a.realizada);
    }
    dtDataRealizacao->setDate(a.dataRealizacao);
    meHora->setText(a.hora);
    edtQtdParticipantes->setText(QString::number(a.qtdParticipantes));
    dtDataRealizacao->setEnabled(a.realizada);
    meHora->setReadOnly(!a.realizada);
    edtQtdParticipantes->setReadOnly(!a.realizada);
    cbProfissional->clear();
    // Entry 0 carries no data, so acaoEditada() reads its id as 0.
    cbProfissional->addItem(C::naoInformado());
    Dialogos::protege([&] {
        for (const C::Profissional& p : C::profissionais(m_dm.dbTolvane()))
            cbProfissional->addItem(p.nome, p.id);
    });
    // Looked up by id first. An action without an id, or whose id is not in the list, is tried by
    // name, and failing both the combo falls back to entry 0.
    int p = a.idProfissional > 0 ? cbProfissional->findData(a.idProfissional) : -1;
    if (p < 0)
        p = cbProfissional->findText(a.profissional);
    cbProfissional->setCurrentIndex(p < 0 ? 0 : p);
    edtExecutor->setText(a.palestrante);
}

C::Acao TfrmCronogramaCad::acaoEditada() const
{
    // Starting from m_acao carries along the fields that have no box here, such as the item
    // number.
    C::Acao a = m_acao;
    a.descricao = dbmAtividade->toPlainText();
    a.dataInicial = dtDataInicial->date();
    a.dataFinal = dtDataFinal->date();
    // The typed text goes along only when it is not an acceptable date, so the checks can see what
    // was entered even though date() cannot express it.
    a.textoDataInicial = dtDataInicial->isAcceptable() ? QString() : dtDataInicial->text();
    const int t = rgTipo->checkedId();
    // checkedId() is -1 when no button is checked, which would be no valid index into the types.
    a.tipo = t >= 0 ? C::tiposAtividade()[t].codigo : QStringLiteral("N");
    a.realizada = cbRealizada->isChecked();
    // For an action not marked as done, the date, hour and number of participants are dropped here
    // whatever the boxes still hold.
    a.dataRealizacao = a.realizada ? dtDataRealizacao->date() : QDate();
    a.hora = a.realizada ? meHora->text() : QString();
    a.qtdParticipantes = a.realizada ? edtQtdParticipantes->text().toInt() : 0;
    a.profissional = cbProfissional->currentText();
    a.idProfissional = cbProfissional->currentData().toInt();
    a.palestrante = edtExecutor->text();
    return a;
}

void TfrmCronogramaCad::realizadaMudou()
{
    const bool r = cbRealizada->isChecked();
    if (!r) {
        dtDataRealizacao->setDate(QDate());
        meHora->clear();
        edtQtdParticipantes->setText(QStringLiteral("0"));
    } else if (!dtDataRealizacao->date().isValid()) {
        // Ticking "Realizada" proposes the start date, but a completion date already filled in is
        // kept.
        dtDataRealizacao->setDate(dtDataInicial->date());
    }
    dtDataRealizacao->setEnabled(r);
    meHora->setReadOnly(!r);
    edtQtdParticipantes->setReadOnly(!r);
}

void TfrmCronogramaCad::dataInicialSaiu()
{
    const QDate d = dtDataInicial->date();
    // A valid start date replaces whatever the final date held; an incomplete one leaves it alone.
    // Outside an edit nothing is touched.
    if (m_editando && d.isValid())
        dtDataFinal->setDate(C::dataFinalPadrao(d));
}

void TfrmCronogramaCad::incluiAcao()
{
    if (!m_atual)
        return;
    m_acao = C::Acao {};
    // mostraAcao() looks the professional up by name when there is no id, so this text lands a new
    // action on entry 0.
    m_acao.profissional = C::naoInformado();
    abreEdicao();
}

void TfrmCronogramaCad::abreEdicao()
{
    // Both flags are set first because atualizaBotoes() reads them: it enables the maintenance tab
    // and closes the others. Only then is that tab brought forward, and the focus comes last, when
    // its page is current.
    m_editando = true;
    m_abasLivres = false;
    mostraAcao(m_acao);
    atualizaBotoes();
    vaiPara(AbaManutencao);
    dbmAtividade->setFocus();
}

void TfrmCronogramaCad::vaiPara(int aba)
{
    // With the signals blocked neither the tab lock nor abaMudou() runs. That is why m_abaAnterior
    // is set by hand below, and why the caller has to load whatever the new tab shows.
    const QSignalBlocker b(pcEmpresa);
    pcEmpresa->setCurrentIndex(aba);
    m_abaAnterior = aba;
}

void TfrmCronogramaCad::alteraAcao()
{
    const int i = dbgAcoes->currentRow();
    if (!m_atual || i < 0 || i >= m_acoes.size())
        return;
    // The action is read afresh by its item number, so the form does not start from a list that
    // may be out of date. If the read fails, the user stays on the list.
    if (!Dialogos::protege([&] { m_acao = C::carregaAcao(m_dm.dbTolvane(), m_ctx, m_acoes[i].idItem); }))
        return;
    abreEdicao();
}

QWidget* TfrmCronogramaCad::campoDe(C::CampoAcao campo) const
{
    switch (campo) {
    case C::CampoAcao::Descricao:
        return dbmAtividade;
    case C::CampoAcao::DataInicial:
        return dtDataInicial;
    case C::CampoAcao::DataFinal:
        return dtDataFinal;
    case C::CampoAcao::DataRealizacao:
        return dtDataRealizacao;
    case C::CampoAcao::Profissional:
        return cbProfissional;
    case C::CampoAcao::Hora:
        return meHora;
    case C::CampoAcao::Nenhum:
        // Has no box of its own: the result is null, and gravaAcao() then leaves the focus where
        // it is.
        break;
    }
    return nullptr;
}

void TfrmCronogramaCad::gravaAcao()
{
    if (!m_editando)
        return;
    C::Acao a = acaoEditada();
    std::optional<C::Recusa> recusa;
    // A failure while checking is not a refusal: protege() reports it, and the action stays open
    // with its values.
    if (!Dialogos::protege([&] { recusa = C::validaAcao(m_dm.dbTolvane(), m_ctx, a); }))
        return;
    if (recusa) {
        // A refusal may come without a message; then only the focus moves to the field concerned.
        if (!recusa->mensagem.isEmpty())
            Dialogos::erro(recusa->mensagem);
        if (QWidget* w = campoDe(recusa->campo))
            w->setFocus();
        return;
    }
    // A failed write is shown and the action stays in edit.
    if (!Dialogos::protege([&] { C::gravaAcao(m_dm.dbTolvane(), m_ctx, a); })) {
        bbGrava->setFocus();
        return;
    }
    m_editando = false;
    // The lock set by abreEdicao() opens again only as far as the user's right allows.
    m_abasLivres = direito();
    vaiPara(AbaAcoes);
    listaAcoes();
    // Found again by item number, since the save may have changed its place in the list. If the
    // search text filters the action out, no row matches and the selection made by listaAcoes()
    // stays.
    for (int i = 0; i < m_acoes.size(); ++i)
        if (m_acoes[i].idItem == a.idItem)
            dbgAcoes->selectRow(i);
    bbIncluiAcao->setFocus();
}

void TfrmCronogramaCad::cancelaAcao()
{
    m_editando = false;
    m_abasLivres = direito();
    vaiPara(AbaAcoes);
    // Called here because nothing is listed again after a cancel; gravaAcao() gets the same
    // refresh through listaAcoes(). The edited values are simply left behind, as the next edit
    // fills the form anew.
    atualizaBotoes();
}

void TfrmCronogramaCad::eliminaAcao()
{
    const int i = dbgAcoes->currentRow();
    if (!m_atual || i < 0 || i >= m_acoes.size())
        return;
    if (!Dialogos::confirma(QStringLiteral("Confirma Eliminação de Registro?"), QStringLiteral("Cuidado"), false))
        return;
    Dialogos::protege([&] { C::eliminaAcao(m_dm.dbTolvane(), m_ctx, m_acoes[i].idItem); });
    listaAcoes();
    // With no action left to show, the user is taken back to the schedules. vaiPara() loads
    // nothing, so the search is run explicitly.
    if (m_acoes.isEmpty()) {
        vaiPara(AbaCronograma);
        pesquisa();
    }
}

void TfrmCronogramaCad::eliminaCabecalho()
{
    const auto h = cabecalhoSelecionado();
    // The right is tested in the action too, not only in the button's enabled state.
    if (!h || !direito())
        return;
    if (!Dialogos::confirma(QStringLiteral("Confirma Eliminação deste Cronograma?"), QStringLiteral("Cuidado"), false))
        return;
    Dialogos::protege([&] { C::eliminaCronograma(m_dm.dbTolvane(), C::Tipo::PCMSO, h->idEmpresa, h->idCronograma); });
    pesquisa();
}

void TfrmCronogramaCad::incluiCabecalho()
{
    if (!direito())
        return;
    TfrmCronogramaManut d(m_dm, QStringLiteral("PCMSO"), this);
    d.exec();
}

void TfrmCronogramaCad::clona()
{
    const auto h = cabecalhoSelecionado();
    if (!h || !direito())
        return;
    std::optional<C::Cabecalho> origem;
    // Only a list row is at hand here, so the full header is read for the copy. A schedule deleted
    // meanwhile is not found and ends in the message below.
    Dialogos::protege([&] { origem = C::cabecalho(m_dm.dbTolvane(), C::Tipo::PCMSO, h->idEmpresa, h->idCronograma); });
    if (!origem) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Clonagem impossível"));
        return;
    }
    Geral::Aguarde(QStringLiteral("Processando..."));
    // The copy dialog gets the client that was selected when this screen opened, because browsing
    // the list has probably changed the current one.
    TfrmCronogramaClona d(m_dm, QStringLiteral("PCMSO"), *origem, m_clienteAoAbrir, this);
    Geral::Aguarde(QString());
    d.exec();
    pesquisa();
}

void TfrmCronogramaCad::importa()
{
    if (!m_editando)
        return;
    const auto id = RegistryScreen::escolhe(Chaves::AtividadesPCMSO, this);
    if (!id || *id <= 0)
        return;
    Dialogos::protege([&] {
        const QString texto = C::textoAtividade(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, *id);
        // Only the memo changes: the imported text is combined with what is already typed, and
        // nothing is stored until "&Grava".
        dbmAtividade->setPlainText(C::textoImportado(dbmAtividade->toPlainText(), texto));
    });
    dbmAtividade->setFocus();
}

void TfrmCronogramaCad::imprimeAcoes()
{
    if (!m_atual)
        return;
    Dialogos::protege([&] {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        // The lines are read by schedule and not taken from m_acoes, so the search text on the tab
        // does not narrow the printed list.
        const auto l
            = ImpressaoCronogramas::linhas(m_dm.dbTolvane(), C::Tipo::PCMSO, m_atual->idEmpresa, m_atual->idCronograma);
        const auto r = ImpressaoCronogramas::listaAcoes(l, QDateTime::currentDateTime());
        // The wait notice ends before the preview opens, so it does not stay up while the user
        // reads the report.
        Geral::Aguarde(QString());
        zk::report::showPreview(r, ImpressaoCronogramas::tituloVisualizador());
    });
}

void TfrmCronogramaCad::grafico()
{
    if (!m_atual)
        return;
    TfrmCronogramaPeriodo periodo(m_atual->anoIni, m_atual->anoFim, this);
    periodo.exec();
    // Closing the period dialog without confirming ends here, before any data is read.
    if (!periodo.confirmado())
        return;
    Dialogos::protege([&] {
        Geral::Aguarde(QStringLiteral("Processando Relatório"));
        const auto l
            = ImpressaoCronogramas::linhas(m_dm.dbTolvane(), C::Tipo::PCMSO, m_atual->idEmpresa, m_atual->idCronograma);
        // The chart takes its dates from m_ctx and its years from m_atual, so both must belong to
        // the same loaded schedule.
        const auto r = ImpressaoCronogramas::grafico(l, m_ctx.inicio, m_ctx.fim, m_atual->anoIni, m_atual->anoFim);
        Geral::Aguarde(QString());
        zk::report::showPreview(r, ImpressaoCronogramas::tituloVisualizador());
    });
}

/*
 * Three dialogs over the employees' dismissal data: a read-only text of one person's pending
 * exams, the readmitted people of the selected client, and the searchable list of dismissed
 * people. The first two load while they are constructed; the third stays empty until busca() runs
 * a query. Its actions on one person find the row through linha() and read the keys from the
 * model, taking the client from the row where one is needed, because a search may span all
 * clients. Opening the medical record may pass through the pending exams dialog first. Several
 * actions search again afterwards and put the cursor back near the row it was on.
 */
#include "registry/employees/screens/ListasDemitidos.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/RegistroServicos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesEmpregados.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "core/screens/AcessoParametros.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/PagedQueryModel.h"
#include "platform/report/view/PreviewView.h"
#include "registry/employees/Demissao.h"
#include "registry/employees/screens/DemissaoTelas.h"
#include "registry/employees/screens/EmpregadoDemAlt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace D = Demissao;
using zk::grid::Column;

namespace {

// Shown when a service looked up by name is not registered, and also by visualizaFicha() when
// there is no record to print.
const QString kNaoDisponivel = QStringLiteral("Esta tela ainda não está disponível nesta versão.");

// Closing goes through reject(), so the dialog's result is Rejected. In the dismissed list only a
// completed cancellation calls accept(), which lets a caller tell the two apart.
QPushButton* botaoFecha(QDialog* d, QLayout* l)
{
    QPushButton* b = botaoBarra(d, l, "bbFecha", QStringLiteral("Fechar"));
    b->setToolTip(QStringLiteral("Fecha"));
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::reject);
    return b;
}

// Cell formatter for the date columns. A null date becomes an empty cell, and so does a value that
// can't be converted, because an invalid QDate formats as an empty string.
QString dataDe(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Paints the cells of the dismissed list in the colours that cores() chooses for each row and
// column. It keeps a reference to the dialog, so it must not be used after the dialog is gone; the
// dialog is also its parent.
class CoresDemitidos : public QStyledItemDelegate {
public:
    CoresDemitidos(const TfrmEmpregadosCadDemitidos& t, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_t(t)
    {
    }
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // Selected cells keep the normal selection colours; overriding them would hide which row
        // is current.
        if (o->state & QStyle::State_Selected)
            return;
        const auto [texto, fundo] = m_t.cores(i.row(), i.column());
        // An invalid background is how cores() says that the cell keeps its default look.
        if (!fundo.isValid())
            return;
        o->backgroundBrush = fundo;
        o->palette.setColor(QPalette::Text, texto);
    }

private:
    const TfrmEmpregadosCadDemitidos& m_t;
};

} // namespace

// Pending exams view ---------------------------------------------------------

TfrmVisualizaPendencias::TfrmVisualizaPendencias(
    TDMBase& dm, int idCliente, int codigo, const QString& nome, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVisualizaPendencias"));
    setWindowTitle(QStringLiteral("Exames Pendentes"));
    auto* v = new QVBoxLayout(this);
    rePendencia = new QTextEdit(this);
    rePendencia->setObjectName(QStringLiteral("rePendencia"));
    rePendencia->setReadOnly(true);
    v->addWidget(rePendencia);
    auto* b = new QHBoxLayout;
    b->addStretch();
    botaoFecha(this, b);
    v->addLayout(b);
    Geral::CriaFundo(this);
    // Declared outside the try so that a failed read leaves it empty: the error is shown and the
    // dialog then has a blank text.
    QVector<D::LinhaPendencia> linhas;
    try {
        linhas = D::linhasPendencias(dm.dbTolvane(), dm.sessao().IdEmpresaSel, idCliente, codigo, nome);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    QTextCursor cur(rePendencia->document());
    bool primeira = true;
    for (const D::LinhaPendencia& l : linhas) {
        // Each line carries a type that picks its format. The character format is created anew for
        // every line, so bold or underline from a title can't leak into the next one; Comum keeps
        // the default format.
        const Geral::EsquemaCores& cores = Geral::Cores();
        QTextCharFormat f;
        switch (l.tipo) {
        case D::Espacador:
            f.setFontWeight(QFont::Bold);
            f.setFontPointSize(8);
            f.setForeground(cores.cor(QStringLiteral("CorFixaFonte")));
            break;
        case D::Titulo:
            f.setFontWeight(QFont::Bold);
            f.setFontUnderline(true);
            f.setFontPointSize(10);
            f.setForeground(cores.cor(QStringLiteral("CorTituloFonte")));
            break;
        case D::ComResultado:
            f.setFontWeight(QFont::Bold);
            f.setFontPointSize(8);
            f.setForeground(cores.cor(QStringLiteral("CorTituloFonte")));
            break;
        case D::Comum:
            break;
        }
        // A new document already has one empty block, so a break goes before each line except the
        // first. Three lines make two breaks and three paragraphs, with no blank one at either
        // end.
        if (!primeira)
            cur.insertBlock();
        primeira = false;
        cur.insertText(l.texto, f);
    }
}

// Readmitted list -------------------------------------------------------------

TfrmEmpregadosCadReadmitidos::TfrmEmpregadosCadReadmitidos(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmpregadosCadReadmitidos"));
    setWindowTitle(QStringLiteral("Empregados Readmitidos"));
    auto* v = new QVBoxLayout(this);
    dbgManut = new zk::grid::DataGrid(this);
    dbgManut->setObjectName(QStringLiteral("dbgManut"));
    lista = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    lista->setColumns(
        { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
            { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft | Qt::AlignVCenter, 260 },
            { QStringLiteral("DESCRICAO_1"), QStringLiteral("Função"), {}, Qt::AlignLeft | Qt::AlignVCenter, 180 },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Setor"), {}, Qt::AlignLeft | Qt::AlignVCenter, 180 },
            { QStringLiteral("DATA_READMISSAO"), QStringLiteral("Demissão"), dataDe, Qt::AlignLeft | Qt::AlignVCenter,
                90 } });
    dbgManut->setPagedModel(lista);
    // Sets the minimum height to sixteen default row heights, so that the layout can't squeeze the
    // list down to a few rows.
    dbgManut->setMinimumHeight(dbgManut->verticalHeader()->defaultSectionSize() * 16);
    v->addWidget(dbgManut, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    botaoFecha(this, b);
    v->addLayout(b);
    Geral::CriaFundo(this);
    try {
        // Loaded once for the client selected at this moment. There is no search or refresh here,
        // and on failure the grid stays empty after the message.
        const D::ConsultaLista q = D::consultaReadmitidos(dm.cliente().id());
        lista->setQuery(q.sql, q.params);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

// Dismissed list ----------------------------------------------------------------

TfrmEmpregadosCadDemitidos::TfrmEmpregadosCadDemitidos(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEmpregadosCadDemitidos"));
    setWindowTitle(QStringLiteral("Empregados Demitidos"));
    auto* v = new QVBoxLayout(this);
    auto* pCliente = new QLabel(
        QStringLiteral("Cliente: ") + Geral::RetornaRazaoCliente(dm.dbTolvane(), dm.cliente().id()).texto().trimmed(),
        this);
    pCliente->setObjectName(QStringLiteral("pCliente"));
    v->addWidget(pCliente);
    dbgManut = new zk::grid::DataGrid(this);
    dbgManut->setObjectName(QStringLiteral("dbgManut"));
    lista = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    // The order of these columns is relied on elsewhere: the kColuna constants, the seven shares
    // in showEvent() and the column test in cores() all go by position. Moving or adding a column
    // means changing them too.
    lista->setColumns(
        { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
            { QStringLiteral("FICHA"), QString(), {}, Qt::AlignLeft | Qt::AlignVCenter, 40 },
            { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft | Qt::AlignVCenter, 244 },
            { QStringLiteral("DATA_DEMISSAO"), QStringLiteral("Dt. Demissão"), dataDe, Qt::AlignLeft | Qt::AlignVCenter,
                96 },
            { QStringLiteral("DESCRICAO_1"), QStringLiteral("Função"), {}, Qt::AlignLeft | Qt::AlignVCenter, 188 },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Setor"), {}, Qt::AlignLeft | Qt::AlignVCenter, 188 },
            { QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("Cliente"), {}, Qt::AlignLeft | Qt::AlignVCenter,
                188 } });
    dbgManut->setPagedModel(lista);
    dbgManut->setItemDelegate(new CoresDemitidos(*this, this));
    dbgManut->setColumnHidden(kColunaCliente, true);
    // A list of people: room for a screenful of rows from the first show.
    dbgManut->setMinimumHeight(dbgManut->verticalHeader()->defaultSectionSize() * 16);
    v->addWidget(dbgManut, 1);

    auto* procura = new QHBoxLayout;
    procura->addWidget(new QLabel(QStringLiteral("Procura por:"), this));
    cbPesquisa = new QComboBox(this);
    cbPesquisa->setObjectName(QStringLiteral("cbPesquisa"));
    cbPesquisa->addItems({ QStringLiteral("Código"), QStringLiteral("Nome") });
    // The combo's index is passed to consultaDemitidos as the kind of search, so the order of the
    // items above must agree with Demissao's search constants.
    cbPesquisa->setCurrentIndex(D::BuscaNome);
    procura->addWidget(cbPesquisa);
    procura->addWidget(new QLabel(QStringLiteral("Texto a procurar:"), this));
    mePesquisa = new QLineEdit(this);
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    procura->addWidget(mePesquisa, 1);
    cgProcurarTodos = new QCheckBox(QStringLiteral("Procurar em todos os clientes"), this);
    cgProcurarTodos->setObjectName(QStringLiteral("cgProcurarTodos"));
    cgProcurarTodos->setToolTip(QStringLiteral("Marque para ajustar todos os registro na tela"));
    procura->addWidget(cgProcurarTodos);
    bbBusca = botaoBarra(this, procura, "bbBusca", QStringLiteral("&Busca"));
    v->addLayout(procura);

    auto* legenda = new QHBoxLayout;
    auto* l1 = new QLabel(QStringLiteral("* Demitidos sem ficha médica (COM EXAME)"), this);
    l1->setObjectName(QStringLiteral("lLegendaComExame"));
    l1->setStyleSheet(QStringLiteral("color: #c00000; background: white;"));
    auto* l2 = new QLabel(QStringLiteral("* Demitidos sem ficha médica (SEM EXAME)"), this);
    l2->setObjectName(QStringLiteral("lLegendaSemExame"));
    l2->setStyleSheet(QStringLiteral("color: white; background: maroon;"));
    legenda->addWidget(l1);
    legenda->addWidget(l2);
    legenda->addStretch();
    v->addLayout(legenda);

    auto* botoes = new QHBoxLayout;
    bbCancelaDemissao = botaoBarra(this, botoes, "bbCancelaDemissao", QStringLiteral("&Cancela Demissão"));
    bbAlteraFicha = botaoBarra(this, botoes, "bbAlteraFicha", QStringLiteral("F.Médica\nA.S.O"));
    bbVisualiza = botaoBarra(this, botoes, "bbVisualiza", QStringLiteral("Visualização\nF.Médica"));
    bbAlteraCad = botaoBarra(this, botoes, "bbAlteraCad", QStringLiteral("&Altera Cadastro"));
    bbImprime = botaoBarra(this, botoes, "bbImprime", QStringLiteral("Im&prime"));
    bbPPP = botaoBarra(this, botoes, "bbPPP", QStringLiteral("P.P.P"));
    bbIncluiDemitido
        = botaoBarra(this, botoes, "bbIncluiDemitido", QStringLiteral("&Inclui como Demitido s/ Ficha Médica"));
    botoes->addStretch();
    botaoFecha(this, botoes);
    v->addLayout(botoes);

    connect(bbBusca, &QPushButton::clicked, this, &TfrmEmpregadosCadDemitidos::busca);
    connect(mePesquisa, &QLineEdit::returnPressed, this, &TfrmEmpregadosCadDemitidos::busca);
    // Emptying the text also empties the list. alteraCadastro() relies on this when it takes an
    // empty text to mean that there is nothing to refresh.
    connect(mePesquisa, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            lista->clear();
    });
    // Changing the scope drops the old results, which belong to the other scope. The list is
    // cleared explicitly because clearing a text that is already empty emits no textChanged.
    connect(cgProcurarTodos, &QCheckBox::toggled, this, [this, pCliente](bool todos) {
        mePesquisa->clear();
        lista->clear();
        pCliente->setText(todos ? QStringLiteral("TODOS OS CLIENTES")
                                : QStringLiteral("Cliente: ")
                    + Geral::RetornaRazaoCliente(m_dm.dbTolvane(), m_dm.cliente().id()).texto().trimmed());
        mostraColunas(todos);
    });
    connect(bbCancelaDemissao, &QPushButton::clicked, this, &TfrmEmpregadosCadDemitidos::cancelaDemissao);
    connect(bbAlteraFicha, &QPushButton::clicked, this, &TfrmEmpregadosCadDemitidos::fichaMedica);
    connect(bbVisualiza, &QPushButton::clicked, this, &TfrmEmpregadosCadDemitidos::visualizaFicha);
    connect(bbPPP, &QPushButton::clicked, this, &TfrmEmpregadosCadDemitidos::ppp);
    connect(bbAlteraCad, &QPushButton::clicked, this, [this] { alteraCadastro(DemAlt::Modo::Alteracao); });
    connect(bbIncluiDemitido, &QPushButton::clicked, this, [this] { alteraCadastro(DemAlt::Modo::Inclusao); });
    // imprime() hands the finished report to this callable instead of naming the preview itself;
    // the default opens the preview window.
    mostra = [](const zk::report::PreparedReport& r, const QString& t) { zk::report::showPreview(r, t); };
    connect(bbImprime, &QPushButton::clicked, this, &TfrmEmpregadosCadDemitidos::imprime);
    connect(dbgManut, &QAbstractItemView::doubleClicked, this, &TfrmEmpregadosCadDemitidos::duploClique);
    // The line edit receives its keys before the dialog does, so the search and row keys have to
    // be caught by a filter rather than in keyPressEvent().
    mePesquisa->installEventFilter(this);
    Geral::CriaFundo(this);
    // Comes last because it touches the search button and the grid, both of which must exist by
    // now.
    mostraColunas(false);
}

// Switches the grid between one client and all clients. The search button appears only for all
// clients; with a single client the search is started from the text box, by Enter or the Right
// arrow.
void TfrmEmpregadosCadDemitidos::mostraColunas(bool todos)
{
    // All clients: narrower columns in a smaller font, to make room for the client's.
    bbBusca->setVisible(todos);
    dbgManut->setColumnHidden(kColunaCliente, !todos);
    QFont fonte = font();
    if (todos) {
        fonte.setFamily(QStringLiteral("Arial"));
        fonte.setPointSize(8);
    } else {
        fonte.setPointSize(10);
    }
    dbgManut->setFont(fonte);
    dbgManut->horizontalHeader()->setFont(fonte);
    // Row height follows the font just chosen: a font 14 pixels high gives rows of 20.
    dbgManut->verticalHeader()->setDefaultSectionSize(QFontMetrics(fonte).height() + 6);
    // Fixed widths apply only after the first show, since showEvent() sets all the widths then.
    // Going from one client to all takes 57, 51 and 43 pixels off these three columns, 151 in
    // total, towards the client column.
    if (!m_larguraInicial) {
        const int larguras[] = { todos ? 187 : 244, todos ? 145 : 196, todos ? 145 : 188 };
        dbgManut->setColumnWidth(kColunaNome, larguras[0]);
        dbgManut->setColumnWidth(kColunaDemissao, larguras[1]);
        dbgManut->setColumnWidth(kColunaFuncao, larguras[2]);
    }
}

void TfrmEmpregadosCadDemitidos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_larguraInicial)
        return;
    // At the first show the columns share the width: thirtieths of it.
    m_larguraInicial = false;
    // Whole-number division: a dialog 900 pixels wide gives a unit of 30, so the name column gets
    // 240. The six columns visible for one client take 26 units, 780 pixels, and the hidden client
    // column has 6 more set aside.
    const int u = width() / 30;
    const int partes[] = { 2, 1, 8, 3, 6, 6, 6 };
    for (int i = 0; i < 7; ++i)
        dbgManut->setColumnWidth(i, u * partes[i]);
    cbPesquisa->setCurrentIndex(D::BuscaNome);
    mePesquisa->setFocus();
}

// Moves the grid's current row by one for an arrow or page key and gives the grid the focus.
// Returns true for these keys even when the list is empty, so the caller treats them as used.
bool TfrmEmpregadosCadDemitidos::moveLinha(int tecla)
{
    if (tecla != Qt::Key_Up && tecla != Qt::Key_Down && tecla != Qt::Key_PageUp && tecla != Qt::Key_PageDown)
        return false;
    dbgManut->setFocus();
    if (lista->rowCount() > 0) {
        const int passo = tecla == Qt::Key_Up || tecla == Qt::Key_PageUp ? -1 : 1;
        // With no current row the start is row 0. The result is kept within the list: Up on row 0
        // stays at 0, and Down on the last of five rows stays at 4. The upper limit is valid only
        // because the list was found not empty.
        dbgManut->setCurrentRow(qBound(0, qMax(0, dbgManut->currentRow()) + passo, lista->rowCount() - 1));
    }
    return true;
}

bool TfrmEmpregadosCadDemitidos::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == mePesquisa && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The Right arrow past the end of the text searches.
        if (k->key() == Qt::Key_Right && mePesquisa->cursorPosition() == mePesquisa->text().size()) {
            busca();
            return true;
        }
        if (moveLinha(k->key()))
            return true;
    }
    return QDialog::eventFilter(alvo, e);
}

void TfrmEmpregadosCadDemitidos::keyPressEvent(QKeyEvent* e)
{
    // The grid handles its own arrows; elsewhere they go to the grid.
    if (!dbgManut->hasFocus() && moveLinha(e->key()))
        return;
    QDialog::keyPressEvent(e);
}

void TfrmEmpregadosCadDemitidos::alteraCadastro(DemAlt::Modo modo)
{
    // The row is taken before the screen opens, because the search afterwards moves the cursor to
    // the first row.
    const int r = linha();
    const bool inclusao = modo == DemAlt::Modo::Inclusao;
    // An alteration is of the row's employee, under his own client; an
    // inclusion registers a new person under the selected client.
    if (!inclusao && r < 0) {
        Dialogos::erro(DemAlt::kListaVazia);
        return;
    }
    const int idCliente = inclusao ? m_dm.cliente().id() : lista->value(r, QStringLiteral("ID_CLIENTE")).toInt();
    const int codigo = inclusao ? 0 : lista->value(r, QStringLiteral("CODIGO")).toInt();
    const QString ficha = inclusao ? QString() : lista->value(r, QStringLiteral("FICHA")).toString();
    Telas::abre(Chaves::EdicaoDemitido, Chaves::Demitido { idCliente, codigo, ficha }, this);
    if (mePesquisa->text().isEmpty())
        return;
    busca();
    // Goes back to the earlier row, or to the last one if the list got shorter: from row 4, with
    // four rows left, the cursor lands on row 3.
    if (r >= 0 && lista->rowCount() > 0)
        dbgManut->setCurrentRow(qMin(r, lista->rowCount() - 1));
}

// Returns the text and background colours of a cell, matching the two legend labels. A row whose
// FICHA is "Sim" gets an invalid pair, meaning no override. Otherwise the cells are red on white,
// except the name cell of a row with SEM_FICHA 1, which is white on maroon.
std::pair<QColor, QColor> TfrmEmpregadosCadDemitidos::cores(int linha, int coluna) const
{
    if (lista->value(linha, QStringLiteral("FICHA")).toString() == QStringLiteral("Sim"))
        return {};
    if (coluna == 2 && lista->value(linha, QStringLiteral("SEM_FICHA")).toInt() == 1)
        return { Qt::white, QColor(128, 0, 0) };
    return { QColor(192, 0, 0), Qt::white };
}

// The row that the actions work on: -1 for an empty list, otherwise the current row, or the first
// one when none is current. Callers need to test only for a negative value.
int TfrmEmpregadosCadDemitidos::linha() const
{
    return lista->rowCount() > 0 ? qMax(0, dbgManut->currentRow()) : -1;
}

void TfrmEmpregadosCadDemitidos::busca()
{
    try {
        const auto q = D::consultaDemitidos(
            m_dm.cliente().id(), cgProcurarTodos->isChecked(), cbPesquisa->currentIndex(), mePesquisa->text());
        // No query means there is nothing to search for with the present text, so the list stays
        // as it is and no "not found" message appears.
        if (!q)
            return;
        Geral::Aguarde(QStringLiteral("Buscando registro..."));
        lista->setQuery(q->sql, q->params);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        // The wait notice has to be taken down here too, since an exception skips the call in the
        // try block. Returning afterwards keeps a database failure from also being reported as an
        // empty result.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return;
    }
    if (lista->rowCount() == 0)
        Dialogos::mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>"),
            Dialogos::Icone::Informacao);
    else
        dbgManut->setCurrentRow(0);
}

void TfrmEmpregadosCadDemitidos::cancelaDemissao()
{
    const int r = linha();
    if (r < 0) {
        Dialogos::erro(D::kListaVaziaCancelamento);
        return;
    }
    // The leading :: picks the free function; without it the name would resolve to this method,
    // which takes no arguments. The list closes only if that function returns true, and otherwise
    // stays open on the same row.
    if (::cancelaDemissao(m_dm, this, lista->value(r, QStringLiteral("ID_CLIENTE")).toInt(),
            lista->value(r, QStringLiteral("CODIGO")).toInt(),
            lista->value(r, QStringLiteral("NOME")).toString().trimmed()))
        accept();
}

void TfrmEmpregadosCadDemitidos::fichaMedica()
{
    const int r = linha();
    if (r < 0) {
        Dialogos::erro(D::kListaVaziaFicha);
        return;
    }
    const int idCliente = lista->value(r, QStringLiteral("ID_CLIENTE")).toInt();
    const int codigo = lista->value(r, QStringLiteral("CODIGO")).toInt();
    const QString nome = lista->value(r, QStringLiteral("NOME")).toString().trimmed();
    auto& c = m_dm.dbTolvane();
    try {
        if (!D::temFicha(c, idCliente, codigo)) {
            Dialogos::erro(D::kSemFicha);
            return;
        }
        // Pending exams are a notice, not a barrier: once the user closes the list of them, the
        // flow goes on to the medical record. A missing record or a database failure does stop it.
        if (D::temExamePendente(c, idCliente, codigo)) {
            Dialogos::mensagem(QStringLiteral("Atenção"), D::kExamesPendentes, Dialogos::Icone::Informacao);
            TfrmVisualizaPendencias p(m_dm, idCliente, codigo, nome, this);
            p.exec();
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // A coordinating physician must be set in the parameters before the records open; zero or less
    // counts as none. The user is then offered the chance to set one, and has to start the action
    // again.
    if (m_dm.parametros().usuario.MEDICO_COORDENADOR() <= 0) {
        Dialogos::erro(D::kSemCoordenador, D::kTituloSemCoordenador);
        AcessoParametros::ofereceMedicoCoordenador(this);
        return;
    }
    Telas::abre(Chaves::FichasDoEmpregado, codigo, this);
    // Searches again so that the grid shows what may have changed in the records. busca() leaves
    // the cursor on the first row, so the earlier position is restored next.
    busca();
    dbgManut->setCurrentRow(qMin(r, lista->rowCount() - 1));
}

void TfrmEmpregadosCadDemitidos::visualizaFicha()
{
    const int r = linha();
    if (r < 0) {
        Dialogos::erro(D::kListaVaziaFicha);
        return;
    }
    const int idCliente = lista->value(r, QStringLiteral("ID_CLIENTE")).toInt();
    const int codigo = lista->value(r, QStringLiteral("CODIGO")).toInt();
    // Starts at 0, which stands for no dismissal record; only a positive number is passed on to
    // printing.
    int ficha = 0;
    try {
        ficha = D::ultimaFichaDemissional(m_dm.dbTolvane(), idCliente, codigo);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // The printing routine is looked up by name in the service registry, so this screen doesn't
    // depend on the module that provides it. An empty result means that nobody registered it, and
    // it must be tested before the call.
    const auto imprime = Servicos::servico<void(int idFicha, QWidget* pai)>(QStringLiteral("FichaMedica.Imprime"));
    if (!imprime || ficha <= 0) {
        Dialogos::informacao(kNaoDisponivel);
        return;
    }
    imprime(ficha, this);
}

void TfrmEmpregadosCadDemitidos::ppp()
{
    const int r = linha();
    // An empty list is ignored silently here, while the neighbouring actions show a message.
    if (r < 0)
        return;
    const auto processa
        = Servicos::servico<void(int idCliente, int idEmpregado, QWidget* pai)>(QStringLiteral("PPP.ProcessarPPP"));
    if (!processa) {
        Dialogos::informacao(kNaoDisponivel);
        return;
    }
    processa(
        lista->value(r, QStringLiteral("ID_CLIENTE")).toInt(), lista->value(r, QStringLiteral("CODIGO")).toInt(), this);
}

void TfrmEmpregadosCadDemitidos::duploClique()
{
    // Tested first so that a double click on an empty list gives its own message instead of the
    // one belonging to whichever action the user parameter selects.
    if (linha() < 0) {
        Dialogos::erro(QStringLiteral("Arquivo Vazio"));
        return;
    }
    if (m_dm.parametros().usuario.DEMITIDO_FICHA_CANCELA_DEMISSAO() != 0)
        fichaMedica();
    else
        cancelaDemissao();
}

void TfrmEmpregadosCadDemitidos::imprime()
{
    Geral::Aguarde(QStringLiteral("Processando Relatório..."));
    try {
        // The model loads its rows in pages, so the rest must be fetched before the loop;
        // otherwise the report would hold only the rows loaded so far.
        lista->fetchAll();
        QVector<QVariantList> linhas;
        for (int r = 0; r < lista->rowCount(); ++r) {
            QVariantList l;
            // Values go in the order of kCamposListagem, and the report receives them by position
            // without field names. An empty list still goes through and gives a report with no
            // rows.
            for (const QString& c : D::kCamposListagem)
                l << lista->value(r, c);
            linhas << l;
        }
        const zk::report::PreparedReport rel
            = D::relatorioDemitidos(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, linhas);
        // The wait notice is removed before the preview opens, so that it doesn't stay up while
        // the user reads the report.
        Geral::Aguarde(QString());
        mostra(rel, D::kTituloListagem);
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
    }
}

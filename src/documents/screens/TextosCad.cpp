/*
 * Provides two registry screens that maintain text rows of one type, and a dialog that picks a
 * single introduction. Each registry constructor describes its table, columns and rules in a
 * Parametros, hands it to the base class and then adds its own fields. When a row is opened for
 * change, aoAlterar stores its values in m_carregada, and the save rule passes them on with the
 * new ones. The picker works directly on its caller's list and can open the introductions registry
 * to change what there is to choose from.
 */
#include "documents/screens/TextosCad.h"
#include "documents/screens/AnexosSelecao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

namespace {

// "&Edita" beside "&Grava" on the maintenance page.
QPushButton* botaoEdita(QWidget* tela, QPushButton* grava)
{
    // The button belongs to the screen from the start and joins the layout of the save button only
    // when that button, its parent and a layout all exist.
    auto* b = new QPushButton(QStringLiteral("&Edita"), tela);
    b->setObjectName(QStringLiteral("bbEdita"));
    if (grava && grava->parentWidget() && grava->parentWidget()->layout())
        grava->parentWidget()->layout()->addWidget(b);
    return b;
}

// Reads an integer column of the current record, giving 0 when the column is absent or there is no
// row. Callers treat 0 as "no record", so ids must be above 0.
int valorInteiro(zk::data::DataSet& r, const QString& coluna)
{
    return r.hasField(coluna) && !r.isEmpty() ? r.value(coluna).toInt() : 0;
}

} // namespace

// ---- Generic standard texts ------------------------------------------------------

TfrmTextoPadraoCad::TfrmTextoPadraoCad(TDMBase& dm, const QString& tipo, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_tipo(tipo)
{
    setObjectName(QStringLiteral("frmTextoPadraoCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Texto Padrão");
    p.lista.tabela = QStringLiteral("TEXTO_PADRAO_GENERICO");
    p.lista.chave = { QStringLiteral("ID_CODIGO") };
    p.lista.condicoesFixas = QStringLiteral("TIPO = :TIPO");
    // The type is bound to the fixed condition above, so the list holds rows of this one type.
    p.lista.parametros = { { QStringLiteral("TIPO"), tipo } };
    p.gerador = QStringLiteral("CODIGO_TEXTO_PADRAO_GENERICO");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_CODIGO"), P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO") } };
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("ID_CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true } };
    p.tituloVisualizador = QStringLiteral("Listagem de Textos Padrão");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE TEXTOS PADRÃO");
    // Remembers the chosen row's id, which the opener reads through escolhido() once the screen
    // has closed; without a choice the optional stays empty.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_CODIGO")).toInt(); };
    // A new row goes out with id 0 and an empty snapshot, an existing one with its own id and the
    // values read in aoAlterar. Changing row 12, for example, passes 12 and m_carregada. The
    // lambda keeps `this`, so it is valid only as long as the screen.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool incluindo) -> QVariant {
        return TextosPadrao::grava(c, m_tipo, incluindo ? 0 : v.value(QStringLiteral("ID_CODIGO")).toInt(),
            v.value(QStringLiteral("DESCRICAO")).toString(), incluindo ? QVariantMap() : m_carregada);
    };
    p.regras.elimina = [](zk::data::Connection& c, const QVariantMap& v) {
        TextosPadrao::elimina(c, v.value(QStringLiteral("ID_CODIGO")).toInt());
    };
    // The settings are moved away here, so each of them has to be set before this call.
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("TEXTO_PADRAO_GENERICO"));
    dbeDescricao = f.text({ .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição" });
    connect(
        botaoEdita(this, botao(QStringLiteral("bbGrava"))), &QPushButton::clicked, this, &TfrmTextoPadraoCad::edita);
    Geral::CriaFundo(this);
}

// The id of the record at hand, or 0 when there is none.
int TfrmTextoPadraoCad::idAtual()
{
    return valorInteiro(registro(), QStringLiteral("ID_CODIGO"));
}

// Stamps the type on a new record; the list filters by it, and a row without it would not show up
// here.
void TfrmTextoPadraoCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("TIPO"), m_tipo);
}

QWidget* TfrmTextoPadraoCad::primeiroCampo() const
{
    return dbeDescricao;
}

// Takes the stored values at the start of a change. They must be read now and not at saving time,
// or a change made in between would look like the starting point.
void TfrmTextoPadraoCad::aoAlterar()
{
    m_carregada = TextosPadrao::carregada(conexao(), idAtual());
}

void TfrmTextoPadraoCad::aoMudarEstado(bool editando)
{
    if (bbEdita)
        bbEdita->setEnabled(!editando);
}

// Does nothing during an edit or on an empty list, where there is no row to choose.
void TfrmTextoPadraoCad::duploClique()
{
    // A double click chooses, also from the maintenance-only opening.
    if (!editando() && lista().rowCount() > 0)
        seleciona();
}

// Opens the text editor for the stored row, so it needs an id above 0 and no edit in progress. The
// table has a single key column, and the id alone names the row.
void TfrmTextoPadraoCad::edita()
{
    if (const int id = idAtual(); id > 0 && !editando())
        Geral::EditorDeTextos(conexao(), QStringLiteral("TEXTO_PADRAO_GENERICO"), QStringLiteral("0"), 0, id);
}

// ---- Introductions ---------------------------------------------------------------

TfrmIntroducaoCad::TfrmIntroducaoCad(TDMBase& dm, const QString& tipo, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
    , m_tipo(tipo)
{
    setObjectName(QStringLiteral("frmIntroducaoCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Introduções");
    p.lista.tabela = QStringLiteral("INTRODUCAO");
    // The key has two columns, code and type, so the save and delete rules below have to carry
    // both.
    p.lista.chave = { QStringLiteral("ID_CODIGO"), QStringLiteral("ID_TIPO") };
    p.lista.condicoesFixas = QStringLiteral("ID_TIPO = :TIPO");
    p.lista.parametros = { { QStringLiteral("TIPO"), tipo } };
    p.gerador = QStringLiteral("CODIGO_INTRODUCAO");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_CODIGO"), P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO") } };
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("ID_CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true } };
    // Asks the session each time it is called, so the answer follows the rights held at that
    // moment.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifInfAdicionais; };
    p.tituloVisualizador = QStringLiteral("Listagem de Introduções");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE INTRODUÇÕES");
    // Saves under the screen's own type, with id 0 and no snapshot for a new row. It returns both
    // key columns, because the id by itself does not identify a row of this table.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap& v, bool incluindo) -> QVariant {
        const Introducoes::Linha l { incluindo ? 0 : v.value(QStringLiteral("ID_CODIGO")).toInt(),
            v.value(QStringLiteral("DESCRICAO")).toString(), v.value(QStringLiteral("TITULO_SUMARIO")).toString() };
        const int id = Introducoes::grava(c, m_tipo, l, incluindo ? QVariantMap() : m_carregada);
        return QVariantMap { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("ID_TIPO"), m_tipo } };
    };
    // The type comes from the screen, not from the row's values; the code alone could match
    // another type.
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        Introducoes::elimina(c, v.value(QStringLiteral("ID_CODIGO")).toInt(), m_tipo);
    };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("INTRODUCAO"));
    dbeDescricao = f.text({ .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição" });
    f.newRow();
    f.text({ .name = "dbeTituloSumario", .column = "TITULO_SUMARIO", .label = "Título para o Sumário" });
    // Kept in the member so that aoMudarEstado can switch the button.
    bbEdita = botaoEdita(this, botao(QStringLiteral("bbGrava")));
    connect(bbEdita, &QPushButton::clicked, this, &TfrmIntroducaoCad::edita);
    Geral::CriaFundo(this);
}

int TfrmIntroducaoCad::idAtual()
{
    return valorInteiro(registro(), QStringLiteral("ID_CODIGO"));
}

// Gives the new record the second half of its key, which is also what the list filters by.
void TfrmIntroducaoCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_TIPO"), m_tipo);
}

QWidget* TfrmIntroducaoCad::primeiroCampo() const
{
    return dbeDescricao;
}

// Reads the values that the save rule later passes on for comparison; the type is needed to find
// the row.
void TfrmIntroducaoCad::aoAlterar()
{
    m_carregada = Introducoes::carregada(conexao(), idAtual(), m_tipo);
}

// Allows the text editor only outside an edit. The button is null until the constructor creates
// it, and the test covers a change of state before that.
void TfrmIntroducaoCad::aoMudarEstado(bool editando)
{
    if (bbEdita)
        bbEdita->setEnabled(!editando);
}

// Opens the text editor for a stored introduction and returns at once for a record without an id
// or during an edit. The row is named through the context, since its key has two columns and the
// plain id argument, left at 0, could not carry both.
void TfrmIntroducaoCad::edita()
{
    const int id = idAtual();
    if (id <= 0 || editando())
        return;
    DocumentosTexto::Contexto ctx;
    ctx.linha = { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("ID_TIPO"), m_tipo } };
    Geral::EditorDeTextos(conexao(), QStringLiteral("INTRODUCAO"), QStringLiteral("0"), 0, 0, ctx);
}

// Keeps a reference to the caller's list, which must therefore outlive the dialog. Ticks go into
// that list at each click, not at confirmation, so the caller should look at the dialog's result
// before using them.
TfrmIntroducaoSel::TfrmIntroducaoSel(
    TDMBase& dm, const QString& tipo, QVector<Introducoes::Item>& itens, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_tipo(tipo)
    , m_itens(itens)
{
    setObjectName(QStringLiteral("frmIntroducaoSel"));
    setWindowTitle(QStringLiteral("Introdução - Seleção"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* lProcura = new QLabel(QStringLiteral("Texto a procurar:"), this);
    auto* edtProcura = new QLineEdit(this);
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    edtProcura->setPlaceholderText(QStringLiteral("início da descrição"));
    lProcura->setBuddy(edtProcura);
    topo->addWidget(lProcura);
    topo->addWidget(edtProcura, 1);
    v->addLayout(topo);
    dbgIntroducao = new QTableWidget(0, 2, this);
    dbgIntroducao->setObjectName(QStringLiteral("dbgIntroducao"));
    dbgIntroducao->setHorizontalHeaderLabels({ QStringLiteral("Selecionar"), QStringLiteral("Descrição") });
    dbgIntroducao->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    dbgIntroducao->verticalHeader()->setVisible(false);
    dbgIntroducao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgIntroducao->setMinimumSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 16);
    v->addWidget(dbgIntroducao, 1);
    const RodapeSelecao rodape = rodapeSelecao(this);
    auto* bbCadastro = rodape.cadastro;
    auto* bbConfirma = rodape.confirma;
    v->addLayout(rodape.layout);

    // One choice: a click toggles the row and unticks every other.
    connect(dbgIntroducao, &QTableWidget::cellClicked, this, [this](int r, int) {
        Introducoes::marcaUnica(m_itens, r);
        // The grid is redrawn from the list because one click can change two rows: the one clicked
        // and the one ticked before.
        mostra();
        dbgIntroducao->setCurrentCell(r, 1);
    });
    // Moves to the first description that begins with the typed text; when none does, the current
    // row stays. The comparison respects upper and lower case, so "Int" finds "Introdução" and
    // "int" does not. It only moves the cursor and ticks nothing.
    connect(edtProcura, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (int r = 0; r < m_itens.size(); ++r)
            if (m_itens[r].descricao.startsWith(t)) {
                dbgIntroducao->setCurrentCell(r, 1);
                return;
            }
    });
    connect(bbCadastro, &QPushButton::clicked, this, &TfrmIntroducaoSel::cadastro);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmIntroducaoSel::confirma);
    Geral::CriaFundo(this);
    mostra();
}

// Redraws the grid so that row r shows m_itens[r]; the click and search handlers depend on that
// match. setItem deletes the item it replaces, so no pointer to a cell should be kept across a
// call.
void TfrmIntroducaoSel::mostra()
{
    dbgIntroducao->setRowCount(int(m_itens.size()));
    for (int r = 0; r < m_itens.size(); ++r) {
        auto* sel = new QTableWidgetItem;
        // The user-checkable flag is left out on purpose: Qt would otherwise flip the box itself,
        // besides the click handler that changes the list.
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        sel->setCheckState(m_itens[r].sel ? Qt::Checked : Qt::Unchecked);
        dbgIntroducao->setItem(r, 0, sel);
        dbgIntroducao->setItem(r, 1, new QTableWidgetItem(m_itens[r].descricao));
    }
}

// Accepts only when Introducoes::recusaConfirma raises no objection to the list; otherwise it
// shows the reason and stays open.
void TfrmIntroducaoSel::confirma()
{
    if (const auto r = Introducoes::recusaConfirma(m_itens, m_tipo)) {
        Dialogos::erro(*r);
        return;
    }
    accept();
}

void TfrmIntroducaoSel::cadastro()
{
    {
        // The registry runs modally in its own block, so it is destroyed before the list is read
        // again.
        TfrmIntroducaoCad t(m_dm, m_tipo, this);
        t.exec();
    }
    // Replaces the whole list, ticks included, with what processa returns. The caller sees the new
    // content too, since m_itens refers to its list.
    Dialogos::protege([this] { m_itens = Introducoes::processa(m_dm.dbTolvane(), m_dm.cliente().id(), m_tipo); });
    mostra();
}

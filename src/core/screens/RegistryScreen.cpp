/*
 * Runs a registry window with a listing tab, fed by a paged query model, and a record tab, fed by
 * a DataSet whose fields a FieldBinder ties to boxes. The search controls end in a query that
 * carrega hands to the model. A change of row only marks the record as pending, and it is read
 * when the record tab or an action needs it. Buttons and the tab lock follow the DataSet's state
 * through estadoMudou, and saving or deleting patches the listing's row instead of querying the
 * list again. configura has to come before the first show, because abre reads its parameters then.
 */
#include "core/screens/RegistryScreen.h"

#include "ui_RegistryScreen.h"

#include "core/Aguarde.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>

#include <optional>

using zk::data::DataSet;
namespace P = RegistryPesquisa;

namespace {
// The static is built on the first call and shared by the screens of the process. It stays empty
// until setImpressaoPadrao fills it, which is why imprimeLista tests it before calling.
RegistryScreen::Impressao& impressaoPadrao()
{
    static RegistryScreen::Impressao f;
    return f;
}

const QString kEdicaoPendente = QStringLiteral("Edição pendende. Grave ou Cancele a edição");
const QString kEliminacaoNaoProcessada = QStringLiteral("Eliminação não processada.");

// Conditions written in code, each kept whole.
QString junta(const QString& a, const QString& b)
{
    // A blank a would leave an empty pair of parentheses, which is not SQL, so b goes back alone;
    // b itself is not tested. The parentheses keep an OR inside its own side: "A = 1 OR B = 2"
    // with "C = 3" gives "(A = 1 OR B = 2) AND (C = 3)". Both places are filled in one pass of
    // arg, so a "%2" inside a's text is not taken for a place.
    if (a.trimmed().isEmpty())
        return b;
    return QStringLiteral("(%1) AND (%2)").arg(a, b);
}

// The message of a failed write, with the engine's first line where no
// Portuguese text says what happened.
QString textoDaFalha(const zk::Error& e)
{
    QString texto = e.message();
    // The cast gives null for an error that did not come from the database. Such an error gets its
    // detail added too, as do the kinds Other and ForeignKey; the other kinds keep their message
    // alone.
    const auto* db = dynamic_cast<const zk::DbError*>(&e);
    if (!db || db->kind() == zk::DbError::Kind::Other || db->kind() == zk::DbError::Kind::ForeignKey) {
        // Only the first line of the detail is taken, and it is dropped when it is empty or would
        // repeat the message word for word.
        const QString causa = e.detail().section(QLatin1Char('\n'), 0, 0).trimmed();
        if (!causa.isEmpty() && causa != texto)
            texto += QLatin1Char('\n') + causa;
    }
    return texto;
}
} // namespace

RegistryScreen::RegistryScreen(zk::data::Connection& conexao, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_conexao(conexao)
    , ui(new Ui::RegistryScreen)
{
    // setupUi creates the widgets the rest of the constructor touches, so it comes before the
    // models, the button added in code and the connections.
    ui->setupUi(this);
    m_modelo = new zk::grid::PagedQueryModel(conexao, this);
    m_registro = new DataSet(conexao, this);
    m_binder = new zk::grid::FieldBinder(m_registro, this);
    ui->dbgManut->setPagedModel(m_modelo);
    zk::grid::upperCaseEntry(ui->mePesquisa);
    ui->bbSeleciona->setVisible(false);
    ui->LabelDica->setVisible(false);
    for (QPushButton* b : { ui->bbInicio, ui->bbAnterior, ui->bbPosterior, ui->bbUltimo })
        b->setVisible(false);
    m_bbBusca = new QPushButton(QStringLiteral("&Busca"), this);
    m_bbBusca->setObjectName(QStringLiteral("bbBusca"));
    // A push button inside a dialog is auto-default unless told otherwise, and Enter could then
    // press it from another control.
    m_bbBusca->setAutoDefault(false);
    m_bbBusca->setVisible(false);
    ui->layoutBusca->addWidget(m_bbBusca, 1, 2);

    connect(m_bbBusca, &QPushButton::clicked, this, &RegistryScreen::busca);
    connect(ui->LMDButton1, &QToolButton::clicked, this, &QDialog::reject);
    connect(ui->bbInclui, &QPushButton::clicked, this, &RegistryScreen::inclui);
    connect(ui->bbAltera, &QPushButton::clicked, this, &RegistryScreen::altera);
    connect(ui->bbElimina, &QPushButton::clicked, this, &RegistryScreen::elimina);
    connect(ui->bbGrava, &QPushButton::clicked, this, &RegistryScreen::grava);
    // The screen's confirmation is asked only while there is an edit to lose, and a false answer
    // keeps the edit going. Code that calls cancela directly is not asked.
    connect(ui->bbCancela, &QPushButton::clicked, this, [this] {
        if (editando() && m_p.confirmaCancelamento && !m_p.confirmaCancelamento())
            return;
        cancela();
    });
    connect(ui->bbImprime, &QPushButton::clicked, this, &RegistryScreen::imprime);
    connect(ui->bbSeleciona, &QPushButton::clicked, this, &RegistryScreen::seleciona);
    connect(ui->bbInicio, &QPushButton::clicked, this, [this] { navega(0); });
    connect(ui->bbAnterior, &QPushButton::clicked, this, [this] { navega(1); });
    connect(ui->bbPosterior, &QPushButton::clicked, this, [this] { navega(2); });
    connect(ui->bbUltimo, &QPushButton::clicked, this, [this] { navega(3); });
    // The visible select button is what marks the window as a picker: the double click then
    // chooses the row, otherwise it opens the record for editing.
    connect(ui->dbgManut, &QAbstractItemView::doubleClicked, this, [this] {
        if (ui->bbSeleciona->isVisible())
            seleciona();
        else
            duploClique();
    });
    // During an edit the row change is ignored, so the record being typed is not replaced.
    // Otherwise the record is only marked as pending, and read at once just when its tab is the
    // one showing; browsing the listing therefore costs no query per row.
    connect(ui->dbgManut, &zk::grid::DataGrid::currentRowChanged, this, [this] {
        if (editando())
            return;
        m_registroPendente = true;
        if (m_abaAtual == 1)
            protege([this] { carregaRegistro(); });
        estadoMudou();
    });
    connect(ui->pcEmpresa, &QTabWidget::currentChanged, this, [this](int aba) {
        // The lock holds against any change, not only clicks on a tab.
        if (!m_ativaPagina && !abaSempreLivre() && aba != m_abaAtual) {
            // The refused change is undone with the signals blocked, or putting the old tab back
            // would run this handler a second time.
            const QSignalBlocker b(ui->pcEmpresa);
            ui->pcEmpresa->setCurrentIndex(m_abaAtual);
            return;
        }
        m_abaAtual = aba;
        // The record is read on arrival at its tab, and only if the row changed since the last
        // read or nothing was open yet.
        if (aba == 1)
            protege([this] { garanteRegistro(); });
        aplicaTrava();
        aoMudarAba(aba);
    });
    connect(ui->cbPesquisa, &QComboBox::currentIndexChanged, this, &RegistryScreen::itemMudou);
    // A screen's own search reads the options when it runs.
    connect(ui->cbForma, &QCheckBox::toggled, this, [this] {
        if (!m_p.pesquisaPropria)
            formaPesquisa();
    });
    connect(ui->cbQualquer, &QCheckBox::toggled, this, [this] {
        if (!m_p.pesquisaPropria)
            formaPesquisa();
    });
    connect(ui->mePesquisa, &QLineEdit::textChanged, this, &RegistryScreen::pesquisaMudou);
    // This connection refreshes the buttons when the record enters or leaves editing, so inclui,
    // altera and cancela do not call estadoMudou themselves.
    connect(m_registro, &DataSet::stateChanged, this, [this] { estadoMudou(); });
}

RegistryScreen::~RegistryScreen() = default;

void RegistryScreen::setImpressaoPadrao(Impressao impressao)
{
    // The print function is looked up at each print, so screens already open use the new one from
    // their next listing on, except those with a function of their own.
    impressaoPadrao() = std::move(impressao);
}

// Takes the whole description of the screen and applies it to the widgets, the model and the
// DataSet. The first listing is not asked for here but in abre, when the window is shown.
void RegistryScreen::configura(Parametros p)
{
    m_p = std::move(p);
    setWindowTitle(m_p.titulo);
    ui->lTituloManut->setText(m_p.titulo);
    {
        // clear and the first addItem change the current index, and each change would run
        // itemMudou and query with the list of items half filled.
        const QSignalBlocker b(ui->cbPesquisa);
        ui->cbPesquisa->clear();
        for (const P::Item& i : std::as_const(m_p.itens))
            ui->cbPesquisa->addItem(i.titulo);
        ui->cbPesquisa->setCurrentIndex(m_p.itemInicial);
    }
    // recarrega finds its item by this column name. An initial item out of range gives an empty
    // name here, since value returns a default item instead of failing.
    if (!m_p.itens.isEmpty())
        m_nomeCampo = m_p.itens.value(m_p.itemInicial).coluna;
    ui->LabelDica->setText(m_p.dicaPesquisa);
    ui->LabelDica->setVisible(!m_p.dicaPesquisa.isEmpty());
    m_modelo->setColumns(m_p.colunas);
    ui->dbgManut->applyColumnWidths();
    ui->bbImprime->setVisible(m_p.imprime);
    for (QPushButton* b : { ui->bbInicio, ui->bbAnterior, ui->bbPosterior, ui->bbUltimo })
        b->setVisible(m_p.navegador);
    m_registro->setTable(m_p.lista.tabela, m_p.lista.chave);
    // The generator feeds the first key column only, and is set only when both a generator and a
    // key are given.
    if (!m_p.gerador.isEmpty() && !m_p.lista.chave.isEmpty())
        m_registro->setGenerator(m_p.lista.chave.first(), m_p.gerador);
    m_registro->setNewRowDefaults([this](DataSet& ds) { novoRegistro(ds); });
    if (m_p.copiarColar)
        anexaCopiarColar(ui->mePesquisa);
    m_bbBusca->setText(m_p.busca.botao);
    defineBuscaFechada(m_p.busca.fechada);
}

// Opens or closes the search while the screen is in use. An earlier search is forgotten, so a
// closed listing comes back empty on its next load; the rows on show stay until something reloads
// them.
void RegistryScreen::defineBuscaFechada(bool fechada)
{
    m_p.busca.fechada = fechada;
    m_pesquisado.feito = false;
    m_bbBusca->setVisible(fechada);
}

void RegistryScreen::mostraSelecao(bool visivel)
{
    ui->bbSeleciona->setVisible(visivel);
}

// Gives opening options that turn a registry screen into a picker. The cast leaves a window of
// another class as it is.
Telas::Abertura RegistryScreen::comoSeletor()
{
    Telas::Abertura a;
    a.prepara = [](QWidget* w) {
        if (auto* r = qobject_cast<RegistryScreen*>(w))
            r->mostraSelecao(true);
    };
    return a;
}

zk::grid::DataGrid* RegistryScreen::grade() const
{
    return ui->dbgManut;
}
QWidget* RegistryScreen::areaManutencao() const
{
    return ui->pManutencao;
}
QVBoxLayout* RegistryScreen::areaFiltro() const
{
    return ui->layoutFiltroTela;
}
QComboBox* RegistryScreen::cbPesquisa() const
{
    return ui->cbPesquisa;
}
QLineEdit* RegistryScreen::mePesquisa() const
{
    return ui->mePesquisa;
}
QTabWidget* RegistryScreen::pcEmpresa() const
{
    return ui->pcEmpresa;
}

// Finds a button by its object name, including the search button the constructor names "bbBusca".
// The result is null when no push button has that name, so callers test it.
QPushButton* RegistryScreen::botao(const QString& nome) const
{
    return findChild<QPushButton*>(nome);
}

bool RegistryScreen::editando() const
{
    return m_registro->state() == DataSet::State::Insert || m_registro->state() == DataSet::State::Edit;
}

bool RegistryScreen::incluindo() const
{
    return m_registro->state() == DataSet::State::Insert;
}

int RegistryScreen::linhaAtual() const
{
    return ui->dbgManut->currentRow();
}

// A screen that gives no rule has the right; the rule is called only when there is one, and again
// at each refresh of the buttons.
bool RegistryScreen::direito() const
{
    return !m_p.direito || m_p.direito();
}

// Callers take false to mean that f did not run to its end, and then skip the steps that need its
// result.
bool RegistryScreen::protege(const std::function<void()>& f)
{
    return Dialogos::protege(f);
}

// Opening -----------------------------------------------------------------

void RegistryScreen::showEvent(QShowEvent* e)
{
    instalaFiltroDeTeclas();
    // The opening runs once, so a window hidden and shown again keeps its listing and tab. The
    // flag is set before abre because estadoMudou, called in there, tells the screen's own hook
    // only when it is set.
    if (!m_aberta) {
        m_aberta = true;
        abre();
        // Maintenance contents that grow downwards (tab pages, grids, notes)
        // take the page's height; a small form keeps its own height at the
        // top, the spacer below it taking the rest. Both expanding, the
        // spacer would share the height with the contents.
        const bool cresce = ui->layoutAreaManutencao->expandingDirections() & Qt::Vertical;
        ui->layoutManutencao->setStretchFactor(ui->pManutencao, cresce ? 1 : 0);
        // What the opening shows or hides sizes the window before the dialog
        // places it: measured after, it would grow away from the centre.
        if (QLayout* l = layout())
            l->activate();
    }
    QDialog::showEvent(e);
}

void RegistryScreen::abre()
{
    // The hook runs before the controls read the parameters, so what it changes in m_p counts for
    // this opening.
    antesDeAbrir();
    {
        // The tab, the item and the filter box are set with their signals blocked. Each would
        // otherwise start a load of its own, and formaPesquisa below does the single load the
        // opening needs.
        const QSignalBlocker b(ui->pcEmpresa);
        ui->pcEmpresa->setCurrentIndex(0);
        m_abaAtual = 0;
    }
    {
        const QSignalBlocker b(ui->cbPesquisa);
        ui->cbPesquisa->setCurrentIndex(m_p.itemInicial);
    }
    {
        // A checked cbForma filters the listing and an unchecked one moves the cursor to the
        // match. A screen that only locates starts unchecked with the filter group hidden, so the
        // operator cannot turn filtering on.
        const QSignalBlocker b(ui->cbForma);
        ui->cbForma->setChecked(!m_p.soLocaliza);
    }
    ui->gbFiltro->setVisible(!m_p.soLocaliza);
    formaPesquisa();
    // carrega refreshes the buttons as well, but a screen without search items never reaches it
    // through recarrega, and its buttons are set here.
    estadoMudou();
    aposAbrir();
}

// Search ------------------------------------------------------------------

void RegistryScreen::formaPesquisa()
{
    // Matching at any position applies only to a filtered listing; locating compares beginnings of
    // text. The box is therefore cleared and disabled together with the filter, with its signal
    // blocked so that clearing it does not come back into this method.
    ui->cbQualquer->setEnabled(ui->cbForma->isChecked());
    if (!ui->cbForma->isChecked() && ui->cbQualquer->isChecked()) {
        const QSignalBlocker b(ui->cbQualquer);
        ui->cbQualquer->setChecked(false);
    }
    const int i = ui->cbPesquisa->currentIndex();
    // With no item chosen the index is -1, and the column of the last search stays in use.
    if (i >= 0 && i < m_p.itens.size())
        m_nomeCampo = m_p.itens[i].coluna;
    recarrega();
    ui->mePesquisa->setFocus();
}

// Lists again in the order of the current column. The item is looked up by column name, so of two
// items on one column the first is used. When none matches, or the query cannot be built, the rows
// on show stay.
void RegistryScreen::recarrega()
{
    int i = 0;
    while (i < m_p.itens.size() && m_p.itens[i].coluna != m_nomeCampo)
        ++i;
    if (i >= m_p.itens.size())
        return;
    P::Consulta c;
    if (protege([&] { c = P::listaCompleta(listaDaPesquisa(), m_p.itens[i]); }))
        carrega(c);
}

// Gives the list description that recarrega queries. An open search, or a screen with a search of
// its own, gets it unchanged; a closed search gets no rows before a search and only the matches
// after one, added to the fixed conditions.
P::Lista RegistryScreen::listaDaPesquisa() const
{
    P::Lista l = listaAtual();
    if (!m_p.busca.fechada || m_p.pesquisaPropria)
        return l;
    // The item index is checked again at each use, because it was kept from an earlier search and
    // the items may have been configured anew since.
    if (!m_pesquisado.feito || m_pesquisado.item < 0 || m_pesquisado.item >= m_p.itens.size()) {
        l.condicoesFixas = junta(l.condicoesFixas, QStringLiteral("1 = 0")); // closed until a search
        return l;
    }
    const P::Item& it = m_p.itens[m_pesquisado.item];
    // The filter's conditions move into the fixed ones below, so the values they refer to have to
    // move along.
    for (auto p = l.parametrosDoFiltro.cbegin(); p != l.parametrosDoFiltro.cend(); ++p)
        l.parametros.insert(p.key(), p.value());
    const QString filtro = junta(l.condicoesDoFiltro,
        P::condicaoPadrao(it, P::padraoLike(m_pesquisado.texto, m_pesquisado.qualquer), l.parametros));
    QString cond = filtro;
    // IN compares a single column, so the limit works only with a one-column key. With limit 50,
    // key ID, table CLIENTE and item column NOME the condition becomes "ID IN (SELECT FIRST 50 ID
    // FROM CLIENTE WHERE ... ORDER BY NOME)".
    if (m_p.busca.limite > 0 && l.chave.size() == 1) {
        // The first matches by the item's column, then listed in the list's order.
        zk::data::Sql::requireIdentifier(l.tabela);
        // Table and column names cannot be bound as parameters and are joined into the text, so
        // they are checked as identifiers first.
        zk::data::Sql::requireIdentifier(l.chave.first());
        // The fixed conditions are repeated inside the subquery so that the limit counts only rows
        // the listing may show. Left outside alone, they would cut rows after the first matches
        // were already picked.
        cond = QStringLiteral("%1 IN (SELECT FIRST %2 %1 FROM %3 WHERE %4 ORDER BY %5)")
                   .arg(l.chave.first(), QString::number(m_p.busca.limite), l.tabela, junta(l.condicoesFixas, filtro),
                       it.coluna);
    }
    l.condicoesFixas = junta(l.condicoesFixas, cond);
    return l;
}

int RegistryScreen::itemDaBusca(const QString& texto) const
{
    if (m_p.itens.isEmpty())
        return ui->cbPesquisa->currentIndex();
    // An empty text keeps the item chosen.
    const int i = m_p.busca.item && !texto.isEmpty() ? m_p.busca.item(texto) : ui->cbPesquisa->currentIndex();
    // The index is held within the items: with three items an answer of 7 becomes 2, and -1
    // becomes 0. Only a screen without items can give an index out of range, and busca tests for
    // that.
    return qBound(0, i, int(m_p.itens.size()) - 1);
}

// The explicit search, run by the button, by Enter in a closed search and by the Right arrow. It
// reads the text as it stands, picks the item and then goes to the screen's own search, the closed
// search or the search that follows typing.
void RegistryScreen::busca()
{
    if (editando())
        return;
    const QString texto = ui->mePesquisa->text();
    const bool espera = !m_p.busca.espera.isEmpty();
    // The call with an empty text further down is the pair of this one. A return added between the
    // two would skip it.
    if (espera)
        Geral::Aguarde(m_p.busca.espera);
    if (m_p.pesquisaPropria) {
        m_p.pesquisaPropria();
    } else {
        const int item = itemDaBusca(texto);
        if (item >= 0 && item < m_p.itens.size()) {
            if (item != ui->cbPesquisa->currentIndex()) {
                // Moving the combo box with its signal on would run formaPesquisa and query once
                // before the search itself.
                const QSignalBlocker b(ui->cbPesquisa);
                ui->cbPesquisa->setCurrentIndex(item);
            }
            m_nomeCampo = m_p.itens[item].coluna;
        }
        if (m_p.busca.fechada) {
            // A closed search for an empty text counts as no search, so recarrega then lists
            // nothing.
            m_pesquisado.feito = !texto.isEmpty();
            m_pesquisado.item = item;
            // The box takes capitals; a pasted or handed-over text searches the same.
            m_pesquisado.texto = texto.toUpper();
            // The screen's rule for the item wins over the check box. The answer is stored with
            // the text, so a later reload repeats the same search even if the box was changed
            // meanwhile.
            m_pesquisado.qualquer
                = m_p.busca.qualquerPosicao ? m_p.busca.qualquerPosicao(item) : ui->cbQualquer->isChecked();
            recarrega();
        } else if (texto.isEmpty()) {
            recarrega();
        } else {
            pesquisaMudou(texto);
        }
    }
    if (espera)
        Geral::Aguarde(QString());
    // The model is asked for its rows, so the same test serves the screen's own search and the one
    // built here. It comes after the wait message has been ended.
    if (m_modelo->rowCount() == 0 && !m_p.busca.naoEncontrado.isEmpty())
        Dialogos::mensagem(QStringLiteral("ATENÇÃO"), m_p.busca.naoEncontrado, Dialogos::Icone::Informacao);
}

void RegistryScreen::fechaLista()
{
    if (editando())
        return;
    // With this flag off, recarrega builds a query that gives no rows in a closed search. A
    // screen's own query is unknown to recarrega, so there the model is emptied directly.
    m_pesquisado.feito = false;
    if (m_p.pesquisaPropria)
        m_modelo->clear();
    else
        recarrega();
}

void RegistryScreen::itemMudou()
{
    if (!m_p.pesquisaPropria) {
        formaPesquisa(); // the closed search keeps its text, in the new order
        return;
    }
    // In a closed search of the screen's own, a new item waits for the search to be asked for; an
    // open one runs again at once.
    if (!m_p.busca.fechada)
        m_p.pesquisaPropria();
}

// Follows the text as it is typed. A closed search ignores it until asked, a screen's own search
// takes over completely, and otherwise the text either filters the listing with a new query or
// moves the cursor within the full list.
void RegistryScreen::pesquisaMudou(const QString& texto)
{
    if (m_p.busca.fechada) {
        // Typing waits for "&Busca"; emptying the box closes the list.
        if (texto.isEmpty())
            fechaLista();
        return;
    }
    if (m_p.pesquisaPropria) {
        m_p.pesquisaPropria();
        return;
    }
    if (texto.isEmpty()) {
        // An emptied box keeps the list as the last search left it, unless
        // the screen lists everything again.
        if (m_p.vazioListaTudo)
            recarrega();
        return;
    }
    if (m_p.itens.isEmpty())
        return;
    int item = m_p.escolheItem ? m_p.escolheItem(texto) : ui->cbPesquisa->currentIndex();
    // The screen may choose the item from the text itself, for instance a code or a name; the
    // answer is held within the items, so -1 becomes 0.
    item = qBound(0, item, int(m_p.itens.size()) - 1);
    if (item != ui->cbPesquisa->currentIndex()) {
        const QSignalBlocker b(ui->cbPesquisa);
        ui->cbPesquisa->setCurrentIndex(item);
    }
    const P::Item& it = m_p.itens[item];
    m_nomeCampo = it.coluna;
    if (ui->cbForma->isChecked()) {
        P::Consulta c;
        if (protege([&] { c = P::listaFiltrada(listaAtual(), it, texto, ui->cbQualquer->isChecked()); }))
            carrega(c);
        return;
    }
    // Unfiltered: move to the first row that begins with the text; a text
    // that begins no row leaves the cursor where it was.
    protege([&] {
        // The full list is queried only when another query is on show. Further letters then just
        // move the cursor over the rows already listed.
        const P::Consulta completa = P::listaCompleta(listaAtual(), it);
        if (!(completa == m_consulta))
            carrega(completa);
        const int r = m_modelo->find([&](int row) { return P::comecaCom(m_modelo->value(row, it.coluna), texto); });
        if (r >= 0)
            ui->dbgManut->setCurrentRow(r);
    });
}

// The common end of the searches: gives the query to the model and brings record and buttons into
// line with the new rows. During an edit it does nothing, so the row under edit stays where grava
// expects it.
void RegistryScreen::carrega(const P::Consulta& c)
{
    if (editando())
        return;
    m_consulta = c;
    // A query that fails leaves an empty listing, so rows of the previous search are not taken for
    // the result of this one.
    if (!protege([&] { m_modelo->setQuery(c.sql, c.params, c.sqlPoucas, c.limitePoucas); }))
        m_modelo->clear();
    // The current row may now be another record even at the same position, so the record is marked
    // as pending whether or not the grid reports a change of row.
    m_registroPendente = true;
    if (m_abaAtual == 1)
        protege([this] { carregaRegistro(); });
    estadoMudou();
}

// The record --------------------------------------------------------------

void RegistryScreen::carregaRegistro()
{
    // Opening the DataSet again would throw away what was typed.
    if (editando())
        return;
    const P::Lista l = listaAtual();
    const int row = linhaAtual();
    QStringList conds;
    QVariantMap params;
    if (row < 0) {
        // With no current row the record is opened on a condition that is never true. It is then
        // open but empty, which is what inclui needs to append to it in an empty listing.
        conds << QStringLiteral("1 = 0");
    } else {
        // The key is read from the listing's row, so the listing's query has to bring the key
        // columns. A key of EMPRESA and CODIGO gives "EMPRESA = :K0 AND CODIGO = :K1".
        for (int k = 0; k < l.chave.size(); ++k) {
            zk::data::Sql::requireIdentifier(l.chave[k]);
            conds << QStringLiteral("%1 = :K%2").arg(l.chave[k]).arg(k);
            params.insert(QStringLiteral("K%1").arg(k), m_modelo->value(row, l.chave[k]));
        }
    }
    zk::data::Sql::requireIdentifier(l.tabela);
    m_registro->setSql(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(l.tabela, conds.join(QStringLiteral(" AND "))));
    m_registro->setParams(params);
    m_registro->open();
    // The flag falls only after open has succeeded. If it throws, the record stays pending and the
    // next garanteRegistro tries again.
    m_registroPendente = false;
    aoCarregarRegistro();
}

void RegistryScreen::garanteRegistro()
{
    // Actions call this first because they can start from the listing tab, where a change of row
    // has only marked the record.
    if (m_registroPendente || !m_registro->isOpen())
        carregaRegistro();
}

QVariantMap RegistryScreen::valoresDoRegistro() const
{
    QVariantMap m;
    for (const QString& f : m_registro->dataFieldNames())
        m.insert(f, m_registro->value(f));
    return m;
}

QVariantMap RegistryScreen::linhaParaLista(QVariantMap m) const
{
    // A list read through a view shows columns the edited table has not
    // (descriptions of the codes): the saved row is read back through it.
    const P::Lista& l = m_p.lista;
    // When the listing reads the edited table itself, in whatever letter case, the record already
    // has its columns and the extra query is spared.
    if (l.tabela.isEmpty() || l.chave.isEmpty() || l.tabela.compare(m_registro->table(), Qt::CaseInsensitive) == 0)
        return m;
    QStringList condicoes;
    QVariantMap params;
    for (int i = 0; i < l.chave.size(); ++i) {
        zk::data::Sql::requireIdentifier(l.chave[i]);
        const QVariant v = m.value(l.chave[i]);
        // A row cannot be found by a null key, since "= NULL" matches nothing in SQL, so the
        // record's own values are used.
        if (v.isNull() || !v.isValid())
            return m;
        condicoes << QStringLiteral("%1 = :ZK_K%2").arg(l.chave[i]).arg(i);
        params.insert(QStringLiteral("ZK_K%1").arg(i), v);
    }
    zk::data::Sql::requireIdentifier(l.tabela);
    try {
        const auto rs = zk::data::Sql::rows(m_conexao,
            QStringLiteral("SELECT * FROM %1 WHERE %2").arg(l.tabela, condicoes.join(QStringLiteral(" AND "))), params);
        // The view's values replace those of the same name and add its extra columns; columns only
        // the record has stay in the map. A row the view does not show leaves the map as it came.
        if (!rs.empty())
            for (int i = 0; i < rs.front().count(); ++i)
                m.insert(rs.front().fieldName(i), rs.front().value(i));
    } catch (const zk::Error&) {
        // The row was saved; the list keeps what the record holds.
    }
    return m;
}

// Sets the buttons, the tab lock and the navigator from three facts: editing or not, the right to
// change, and whether the listing has rows. The DataSet's signal covers the first, so code that
// changes the rows calls this itself.
void RegistryScreen::estadoMudou()
{
    const bool ed = editando();
    const P::Botoes b = P::estadoBotoes(ed, direito(), m_modelo->rowCount() > 0);
    ui->bbInclui->setEnabled(b.inclui);
    ui->bbAltera->setEnabled(b.altera);
    ui->bbElimina->setEnabled(b.elimina);
    ui->bbGrava->setEnabled(b.grava);
    ui->bbCancela->setEnabled(b.cancela);
    // The lock is stored before aplicaTrava, which reads it. The tab handler, mostraAba and
    // duploClique read it later.
    m_ativaPagina = b.ativaPagina;
    aplicaTrava();
    processaNavegador();
    if (m_aberta) // the screen's own widgets exist only after its constructor
        aoMudarEstado(ed);
}

void RegistryScreen::aplicaTrava()
{
    const bool livre = m_ativaPagina || abaSempreLivre();
    // The current tab stays enabled under the lock, because Qt moves to another tab when the
    // current one is disabled, and that would leave the record in mid-edit.
    for (int i = 0; i < ui->pcEmpresa->count(); ++i)
        ui->pcEmpresa->setTabEnabled(i, livre || i == ui->pcEmpresa->currentIndex());
}

// Changes the tab from code and quietly does nothing under the lock, so a caller that depends on
// the change checks the current tab afterwards, as duploClique does. The tab's handler loads the
// record.
void RegistryScreen::mostraAba(int aba)
{
    if (aba == ui->pcEmpresa->currentIndex() || !m_ativaPagina)
        return;
    ui->pcEmpresa->setCurrentIndex(aba);
}

void RegistryScreen::processaNavegador()
{
    if (!m_p.navegador)
        return;
    // The rows read so far are not the whole list while more pages can be fetched, so that is
    // passed along with the count.
    const P::Navegador n = P::estadoNavegador(editando(), m_modelo->rowCount(), linhaAtual(), m_modelo->canFetchMore());
    ui->bbInicio->setEnabled(n.inicio);
    ui->bbAnterior->setEnabled(n.anterior);
    ui->bbPosterior->setEnabled(n.posterior);
    ui->bbUltimo->setEnabled(n.ultimo);
}

// Moves the current row for the four navigator buttons: 0 is the first, 1 the previous, 2 the next
// and any other number the last.
void RegistryScreen::navega(int comando)
{
    if (editando())
        return;
    protege([&] {
        const int row = linhaAtual();
        switch (comando) {
        case 0:
            ui->dbgManut->setCurrentRow(0);
            break;
        case 1:
            ui->dbgManut->setCurrentRow(row - 1);
            break;
        case 2:
            ui->dbgManut->setCurrentRow(row + 1);
            break;
        default:
            // The last row is known only after the remaining pages have been read; without this
            // the cursor would stop at the end of the rows fetched so far.
            m_modelo->fetchAll();
            ui->dbgManut->setCurrentRow(m_modelo->rowCount() - 1);
            break;
        }
    });
    processaNavegador();
}

QWidget* RegistryScreen::primeiroCampo() const
{
    // Visibility is asked relative to the maintenance area, so a field counts even while the
    // listing tab hides the whole page. The order is that of the child widgets, not the tab order,
    // and labels drop out because they take no focus by Tab.
    for (QWidget* w : ui->pManutencao->findChildren<QWidget*>())
        if (w->isVisibleTo(ui->pManutencao) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

void RegistryScreen::focaPrimeiroCampo()
{
    if (QWidget* w = primeiroCampo())
        w->setFocus();
}

// Maintenance -------------------------------------------------------------

void RegistryScreen::inclui()
{
    if (editando())
        return;
    // The record has to be open before a row can be appended. The steps share one protege, so when
    // one fails the hook and the focus after it are skipped.
    protege([this] {
        garanteRegistro();
        m_registro->append();
        aoIncluir();
        focaPrimeiroCampo();
    });
}

void RegistryScreen::altera()
{
    if (editando() || m_modelo->rowCount() == 0)
        return;
    protege([this] {
        garanteRegistro();
        // The row can still be in the listing after it was deleted elsewhere; the record then
        // comes back empty and there is nothing to edit.
        if (m_registro->isEmpty())
            return;
        m_registro->edit();
        aoAlterar();
        focaPrimeiroCampo();
    });
}

// Saves in a fixed order: the screen's checks, boxes with unusable text, texts the columns cannot
// hold, and only then the write, by the rules where the screen has them or by the DataSet. A
// refusal at any step returns with the record still in editing.
void RegistryScreen::grava()
{
    if (!editando())
        return;
    // The screen's checks first: their own messages win. A text the database
    // cannot hold makes them fail in SQL, where the engine's error cannot say
    // which field it was; the check of the record's text columns names it.
    bool valido = false;
    std::optional<zk::DbError> falhaDeTexto;
    if (!protege([&] {
            try {
                valido = validaGravacao();
            } catch (const zk::DbError& e) {
                // Only the two kinds of text failure are held back for textosGravaveis to name the
                // field. Other database errors go on to the protege around this block.
                if (e.kind() != zk::DbError::Kind::Truncation && e.kind() != zk::DbError::Kind::Transliteration)
                    throw;
                falhaDeTexto = e;
            }
        }))
        return;
    if (falhaDeTexto) {
        textosGravaveis(&*falhaDeTexto);
        return;
    }
    if (!valido)
        return;
    // A box whose text is no value (a half-typed date) would save another
    // value than the one shown.
    if (QWidget* invalido = m_binder->invalidWidget()) {
        // A CaixaMoeda is left to its own check, and no message is given here for it.
        if (auto* m = qobject_cast<CaixaMoeda*>(invalido)) {
            m->confere();
            return;
        }
        // With a label "Nascimento" the message is "Nascimento: data inválida."; a box without a
        // label gives just "Data inválida.".
        const QString nome = m_binder->label(m_binder->fieldOf(invalido));
        const bool data = qobject_cast<zk::grid::DateEdit*>(invalido) != nullptr;
        const QString texto = data ? QStringLiteral("Data inválida") : QStringLiteral("Valor inválido");
        Dialogos::erro(
            nome.isEmpty() ? texto + QLatin1Char('.') : QStringLiteral("%1: %2.").arg(nome, texto.toLower()));
        focaCampo(invalido);
        return;
    }
    // The save's own statements (the rules' checks among them) would fail the
    // same way.
    if (!textosGravaveis())
        return;
    if (m_p.regras.grava) {
        gravaPelasRegras();
        return;
    }
    // Asked before the write, because post ends the insert state and the answer would then be
    // false.
    const bool novo = incluindo();
    try {
        antesDeGravar();
        m_registro->post();
    } catch (const zk::Error& e) {
        // The record stays in editing with what was typed.
        mostraErroGravacao(e);
        return;
    }
    // The values are read after post, so that what the record holds once saved is what goes to the
    // listing.
    const QVariantMap valores = linhaParaLista(valoresDoRegistro());
    if (novo) {
        // A new row goes in at the cursor, not at its place in the order, because the list is not
        // queried again. With row 4 current it becomes row 4 and the old one moves to 5; in an
        // empty list linhaAtual is below zero and it becomes row 0.
        const int pos = qMax(0, linhaAtual());
        m_modelo->insertRowValues(pos, valores);
        ui->dbgManut->setCurrentRow(pos);
    } else {
        m_modelo->setRowValues(linhaAtual(), valores);
    }
    // post already caused a refresh through the DataSet's signal, but at that moment the listing
    // did not have the new row. In a list that was empty the buttons that depend on rows would
    // stay disabled.
    estadoMudou();
    aposGravar();
    ui->bbInclui->setFocus();
}

// Checks the edited texts against the record's columns and shows the error that names the field.
// Given a failure that already happened, the answer is false in either case: the check's own error
// is shown if it finds one, or else the failure passed in, so the operator gets a single message.
bool RegistryScreen::textosGravaveis(const zk::DbError* falha)
{
    try {
        m_registro->requireStorable(valoresEditados());
    } catch (const zk::Error& e) {
        mostraErroGravacao(e);
        return false;
    }
    if (falha)
        mostraErroGravacao(*falha);
    return !falha;
}

// Saves through the screen's rule, which receives the connection, the edited values and whether
// the record is new, and gives back the key. The DataSet does not post here; it only held what was
// typed.
void RegistryScreen::gravaPelasRegras()
{
    const bool novo = incluindo();
    QVariant chave;
    try {
        antesDeGravar();
        const QVariantMap valores = valoresEditados();
        Geral::Aguarde(m_p.regras.espera);
        chave = m_p.regras.grava(m_conexao, valores, novo);
        Geral::Aguarde(QString());
    } catch (const zk::ValidationError& e) {
        // Each way out ends the wait message before it opens a dialog or returns.
        Geral::Aguarde(QString());
        mostraRecusa(e);
        return;
    } catch (const zk::ConflictError& e) {
        // Nothing was written; the edits stay for the operator to compare.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        ui->bbGrava->setFocus();
        return;
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        mostraErroGravacao(e);
        return;
    }
    // The rule has already written the record, so the edit held by the DataSet is dropped; posting
    // it would write a second time.
    m_registro->cancel();
    // The record is read back by the key the rule returned, which brings values set during the
    // save. A failure here is caught apart from the save, which is already done, and the steps
    // below still run.
    protege([&] { recarregaPelaChave(chave, novo); });
    estadoMudou();
    // The focus is set before the hook, so aposGravar can move it elsewhere. In grava the order is
    // the reverse, and the button has the last word.
    ui->bbInclui->setFocus();
    aposGravar();
}

// Opens the record by a key instead of by the listing's row. A plain value such as 15 is bound to
// each key column, so a key of several columns needs a map: EMPRESA 1 and CODIGO 15 give K0 = 1
// and K1 = 15.
void RegistryScreen::carregaPorChave(const QVariant& chave)
{
    const P::Lista l = listaAtual();
    QStringList conds;
    QVariantMap params;
    const QVariantMap mapa = chave.typeId() == QMetaType::QVariantMap ? chave.toMap() : QVariantMap();
    for (int k = 0; k < l.chave.size(); ++k) {
        zk::data::Sql::requireIdentifier(l.chave[k]);
        conds << QStringLiteral("%1 = :K%2").arg(l.chave[k]).arg(k);
        params.insert(QStringLiteral("K%1").arg(k), mapa.isEmpty() ? chave : mapa.value(l.chave[k]));
    }
    zk::data::Sql::requireIdentifier(l.tabela);
    m_registro->setSql(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(l.tabela, conds.join(QStringLiteral(" AND "))));
    m_registro->setParams(params);
    m_registro->open();
    m_registroPendente = false;
}

void RegistryScreen::recarregaPelaChave(const QVariant& chave, bool novo)
{
    carregaPorChave(chave);
    const QVariantMap valores = linhaParaLista(valoresDoRegistro());
    if (novo) {
        const int pos = qMax(0, linhaAtual());
        m_modelo->insertRowValues(pos, valores);
        ui->dbgManut->setCurrentRow(pos);
    } else if (linhaAtual() >= 0) {
        m_modelo->setRowValues(linhaAtual(), valores);
    }
    // The hook runs after the listing has its row, so a screen that looks at the listing from it
    // finds the saved values.
    aoCarregarRegistro();
}

// Runs a rule as one of the screen's checks and turns its refusal into a message and false. Only
// ValidationError is caught; any other error goes on to the caller, where grava handles it.
// Without a campo function the box is looked up by the error's field name.
bool RegistryScreen::validaPelasRegras(
    const std::function<void()>& regra, const std::function<QWidget*(const QString& campo)>& campo)
{
    try {
        regra();
        return true;
    } catch (const zk::ValidationError& e) {
        mostraRecusa(e, campo ? campo(e.field()) : nullptr);
        return false;
    }
}

void RegistryScreen::mostraRecusa(const zk::ValidationError& e, QWidget* campo)
{
    // The rule may send corrected values along with its refusal. They go into the record before
    // the message opens, so the operator reads it with the boxes already corrected.
    const QVariantMap c = e.corrections();
    for (auto it = c.cbegin(); it != c.cend(); ++it)
        m_registro->setValue(it.key(), it.value());
    aoRecusarGravacao(e);
    Dialogos::erro(e.message(), e.title());
    if (!campo && !e.field().isEmpty())
        campo = campoDaColuna(e.field());
    // The focus comes last, after the message has closed, since an open dialog holds it. An error
    // with no field, or a field with no box, leaves the focus alone.
    if (campo)
        focaCampo(campo);
}

void RegistryScreen::focaCampo(QWidget* campo)
{
    Formulario::focaCampo(campo);
}

QWidget* RegistryScreen::campoDaColuna(const QString& coluna) const
{
    // A box registered by associaCampo wins over the binder's, which lets a screen point a column
    // at a control the binder does not know.
    if (QWidget* w = m_campos.value(coluna))
        return w;
    return m_binder->widget(coluna);
}

void RegistryScreen::associaCampo(const QString& coluna, QWidget* campo)
{
    m_campos.insert(coluna, campo);
    campo->setProperty("zkCampo", coluna); // as the binder marks its boxes
}

QString RegistryScreen::rotuloDaColuna(const QString& coluna) const
{
    return m_binder->label(coluna);
}

void RegistryScreen::mostraErroGravacao(const zk::Error& e)
{
    const auto* db = dynamic_cast<const zk::DbError*>(&e);
    QString texto = e.message();
    QWidget* campo = nullptr;
    // When the database error names a column, the message is built again with the label the
    // operator sees in place of the column name.
    if (db && !db->field().isEmpty()) {
        campo = campoDaColuna(db->field());
        texto = db->messageFor(rotuloDaColuna(db->field()));
    }
    // The engine's own words only where no Portuguese text says what happened.
    if (!db || db->kind() == zk::DbError::Kind::Other) {
        const QString causa = e.detail().section(QLatin1Char('\n'), 0, 0).trimmed();
        if (!causa.isEmpty())
            texto += QStringLiteral("\n") + causa;
    }
    Dialogos::erro(QStringLiteral("Não foi possível gravar o registro.\n") + texto);
    // A disabled box cannot take the focus, so the save button gets it and the operator can try
    // again from there.
    if (!campo || !campo->isEnabled()) {
        ui->bbGrava->setFocus();
        return;
    }
    focaCampo(campo);
}

void RegistryScreen::cancela()
{
    if (!editando())
        return;
    m_registro->cancel();
    // The hook runs when the edit is already gone, so it sees the record as it was before; the
    // buttons were refreshed by the DataSet's signal.
    aoCancelar();
    focaPrimeiroCampo();
}

// Looks for rows of other tables that refer to this record, by its first key column only. An empty
// text means no reference was found or none is configured, and elimina takes any other text as the
// refusal to show.
QString RegistryScreen::verificaEliminacao()
{
    if (m_p.referencias.isEmpty() || m_p.lista.chave.isEmpty())
        return {};
    return P::primeiraReferencia(m_conexao, m_p.referencias, m_registro->value(m_p.lista.chave.first()));
}

// Deletes the current record after a question and, for the kind Comum, a search for references. A
// screen with its own deletion takes over before any test, including the one for an edit in
// progress.
void RegistryScreen::elimina()
{
    if (m_p.eliminacaoPropria) {
        m_p.eliminacaoPropria();
        return;
    }
    if (editando() || m_modelo->rowCount() == 0)
        return;
    // The deletion works on the record, not on the listing's row, so the record is read first even
    // from the listing tab. An empty one means the row is no longer there.
    if (!protege([this] { garanteRegistro(); }) || m_registro->isEmpty())
        return;
    using Dialogos::Botao;
    const auto confirma = [this] {
        QString pergunta = m_p.perguntaEliminacao;
        // The question made from the record's values replaces the fixed one. If making it fails,
        // the answer counts as no and nothing is deleted.
        if (m_p.perguntaDaEliminacao && !protege([&] { pergunta = m_p.perguntaDaEliminacao(valoresDoRegistro()); }))
            return false;
        if (!pergunta.isEmpty())
            return Dialogos::pergunta(QStringLiteral("Cuidado"), pergunta, Dialogos::Icone::Aviso,
                       { Botao::Sim, Botao::Nao }, Botao::Nao)
                == Botao::Sim;
        if (m_p.eliminacao == Eliminacao::Catalogo)
            return Dialogos::pergunta(QStringLiteral("Cuidado"),
                       QStringLiteral("Deseja realmente eliminar este registro?"), Dialogos::Icone::Aviso,
                       { Botao::Sim, Botao::Nao }, Botao::Nao)
                == Botao::Sim;
        return Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma Eliminação de Registro?"),
                   Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
            == Botao::Sim;
    };
    const bool comum = m_p.eliminacao == Eliminacao::Comum;
    // Some screens ask before looking for references and the others after. This test and its
    // opposite further down split the cases, so the question is asked exactly once on any path
    // that reaches the deletion.
    if (comum && m_p.confirmaAntesDasReferencias && !confirma())
        return;
    if (comum) {
        QString recusa;
        if (!protege([&] { recusa = verificaEliminacao(); }))
            return;
        if (!recusa.isEmpty()) {
            Dialogos::erro(recusa);
            if (m_p.confirmaAntesDasReferencias)
                Dialogos::erro(kEliminacaoNaoProcessada);
            focaPrimeiroCampo();
            return;
        }
    }
    if (!(comum && m_p.confirmaAntesDasReferencias) && !confirma())
        return;
    // The position is noted before the deletion, because aposRemover needs it to take the row out
    // of the listing.
    const int row = linhaAtual();
    if (m_p.regras.elimina) {
        eliminaPelasRegras(row);
        return;
    }
    try {
        m_registro->remove();
    } catch (const zk::Error& e) {
        // The database's own words say why (a row still referred to, held or
        // changed by another desk, a database out of reach); the row stays.
        Dialogos::erro(kEliminacaoNaoProcessada + QLatin1Char('\n') + textoDaFalha(e));
        return;
    }
    aposRemover(row);
}

void RegistryScreen::eliminaPelasRegras(int row)
{
    const bool espera = !m_p.regras.esperaEliminacao.isEmpty();
    try {
        if (espera)
            Geral::Aguarde(m_p.regras.esperaEliminacao);
        // The rule deletes by the record's values through the connection, and the DataSet's remove
        // is not used. Unlike in gravaPelasRegras, the wait message is shown only if the screen
        // gives a text for it.
        m_p.regras.elimina(m_conexao, valoresDoRegistro());
        if (espera)
            Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        // The rules say why; nothing was deleted.
        if (espera)
            Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        Dialogos::erro(kEliminacaoNaoProcessada);
        return;
    }
    aposRemover(row);
}

void RegistryScreen::aposRemover(int row)
{
    m_modelo->removeRowAt(row);
    // The cursor stays at the same position, which is now the next record, or steps back from the
    // end: with rows 0 to 4, deleting 1 leaves the cursor on 1 and deleting 4 moves it to 3.
    if (m_modelo->rowCount() > 0)
        ui->dbgManut->setCurrentRow(qMin(row, m_modelo->rowCount() - 1));
    // The record is loaded at once on either tab, so the deleted one does not stay on show. With
    // no rows left it opens empty.
    m_registroPendente = true;
    protege([this] { carregaRegistro(); });
    estadoMudou();
    aposEliminar();
    if (m_p.fechaAposEliminar) {
        accept();
        return;
    }
    focaPrimeiroCampo();
}

// Listing actions ---------------------------------------------------------

RegistryScreen::ListaImpressao RegistryScreen::montaImpressao()
{
    ListaImpressao l;
    l.tituloVisualizador = m_p.tituloVisualizador;
    l.tituloRelatorio = m_p.tituloRelatorio;
    // Titles and values come from the same list of columns, so each printed line matches the
    // headings. The grid's own columns serve when the report has none.
    const QList<zk::grid::Column> cols = m_p.colunasRelatorio.isEmpty() ? m_p.colunas : m_p.colunasRelatorio;
    for (const auto& c : cols)
        l.colunas << c.title;
    // The whole list in its current filter and order, not only the pages shown.
    m_modelo->fetchAll();
    // Building the listing leaves the cursor on the first row, whichever row was current before.
    ui->dbgManut->setCurrentRow(0);
    for (int r = 0; r < m_modelo->rowCount(); ++r) {
        ListaImpressao::Linha linha;
        for (const auto& c : cols)
            linha.valores << m_modelo->displayText(r, c);
        l.linhas << linha;
    }
    // The summary text carries a place for the number of lines: "Total: %1" with 3 lines becomes
    // "Total: 3".
    l.resumo = m_p.resumoRelatorio.arg(l.linhas.size());
    return l;
}

void RegistryScreen::imprime()
{
    if (m_p.impressaoPropria) {
        m_p.impressaoPropria();
        return;
    }
    protege([this] { imprimeLista(montaImpressao()); });
}

void RegistryScreen::imprimeLista(const ListaImpressao& lista, QWidget* pai)
{
    // The screen's own print function comes first, then the shared one. When both are empty the
    // operator gets a message instead of a listing.
    const Impressao& f = m_impressao ? m_impressao : impressaoPadrao();
    if (f)
        f(pai ? pai : this, lista);
    else
        Dialogos::informacao(QStringLiteral("A impressão de listagens estará disponível com o gerador de relatórios."));
}

void RegistryScreen::seleciona()
{
    const int row = linhaAtual();
    // The row is handed over before the window closes. With no current row the window still closes
    // as accepted, but selecao is not called, so the caller cannot take acceptance alone as a
    // choice.
    if (row >= 0 && m_p.selecao)
        m_p.selecao(m_modelo->rowValues(row));
    accept();
}

void RegistryScreen::duploClique()
{
    if (!m_p.duploCliqueAltera || m_modelo->rowCount() == 0 || !m_ativaPagina)
        return;
    mostraAba(1);
    // mostraAba may have refused the change, and editing must not begin on a tab the operator is
    // not looking at.
    if (ui->pcEmpresa->currentIndex() == 1)
        altera();
}

// accept and reject both end here in Qt, so this one test keeps the window open while an edit is
// pending, whether it was closed by a button, by Esc or after a choice.
void RegistryScreen::done(int r)
{
    if (editando()) {
        Dialogos::erro(kEdicaoPendente);
        focaPrimeiroCampo();
        return;
    }
    QDialog::done(r);
}

// Copy and paste ----------------------------------------------------------

QWidget* RegistryScreen::linha(QWidget* pai, const QList<QWidget*>& widgets)
{
    // The widgets become children of the new row, which belongs to pai. The stretch at the end
    // keeps them together at the left when the row is wider than they are.
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : widgets)
        h->addWidget(x);
    h->addStretch();
    return w;
}

void RegistryScreen::anexaCopiarColar(QWidget* w)
{
    // One menu serves the widgets attached to it, and is made on the first call. Its actions work
    // on the search box only, whichever widget opened it.
    if (!m_menuCopiar) {
        m_menuCopiar = new QMenu(this);
        m_menuCopiar->addAction(QStringLiteral("&Copiar"), this, &RegistryScreen::copiar);
        m_menuCopiar->addAction(QStringLiteral("C&olar"), this, &RegistryScreen::colar);
    }
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the widget's own coordinates, while popup expects screen
    // coordinates.
    connect(w, &QWidget::customContextMenuRequested, this,
        [this, w](const QPoint& p) { m_menuCopiar->popup(w->mapToGlobal(p)); });
}

void RegistryScreen::copiar()
{
    if (ui->mePesquisa->hasFocus())
        QApplication::clipboard()->setText(ui->mePesquisa->text());
}

void RegistryScreen::colar()
{
    // The digits go in at the cursor or over the selected text, and the change of text then
    // searches as typing does.
    if (!ui->mePesquisa->hasFocus())
        return;
    // Only the digits of a copied code, so "01.11-3-01" searches "0111301".
    ui->mePesquisa->insert(Geral::soNumeros(QApplication::clipboard()->text()));
}

// Keys --------------------------------------------------------------------

void RegistryScreen::instalaFiltroDeTeclas()
{
    // Runs at each show, so controls created since the last one are covered. Installing the same
    // filter again on a widget does not make it run twice.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool RegistryScreen::eventFilter(QObject* alvo, QEvent* e)
{
    // Returning true ends the key here: neither the control nor the dialog's default button sees
    // it.
    if (e->type() == QEvent::KeyPress && trataTecla(alvo, static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(alvo, e);
}

bool RegistryScreen::trataTecla(QObject* alvo, QKeyEvent* e)
{
    auto* w = qobject_cast<QWidget*>(alvo);
    // Only keys of this window's own controls are taken. A pop-up, such as a combo box's open
    // list, is a window of its own and keeps its keys.
    if (!w || (w != this && !isAncestorOf(w)) || w->window() != this)
        return false;
    const int k = e->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    // On the record tab this is the whole treatment; the search and row keys below belong to the
    // listing and must not act on the fields.
    if (m_abaAtual == 1) // the record: Enter and Esc walk its fields, buttons included
        return NavegacaoTeclas::trata(this, w, e, NavegacaoTeclas::Botoes::Movem);
    if (enter) {
        // The closed search lists nothing until asked: Enter where the text
        // or the item is typed asks, as "&Busca" does, instead of choosing
        // the row an earlier search left current.
        if (m_p.busca.fechada && (w == ui->mePesquisa || w == ui->cbPesquisa)) {
            busca();
            return true;
        }
        if (ui->bbSeleciona->isVisible())
            seleciona();
        else
            duploClique();
        // Enter counts as taken even if no row was there to choose or open, so it does not go on
        // to press a default button.
        return true;
    }
    if (k == Qt::Key_Escape) {
        reject();
        return true;
    }
    // The Right arrow after the text, or on the item, searches.
    if (k == Qt::Key_Right && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        && (w == ui->cbPesquisa
            || (w == ui->mePesquisa && ui->mePesquisa->cursorPosition() == ui->mePesquisa->text().size()))) {
        busca();
        return true;
    }
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
        // The grid moves its own cursor when it has the focus; taking the key here as well would
        // move it twice.
        if (ui->dbgManut->hasFocus() || w == ui->dbgManut)
            return false;
        ui->dbgManut->setFocus();
        if (m_p.setasMovemLinha) {
            // The first arrow from another control can also move the row, and the page keys move
            // by one too. From row 0, Up stays at 0; with no current row, at -1, Down goes to 0.
            const int passo = (k == Qt::Key_Up || k == Qt::Key_PageUp) ? -1 : 1;
            ui->dbgManut->setCurrentRow(qMax(0, linhaAtual() + passo));
        }
        return true;
    }
    // Typing anywhere on the listing searches.
    if (w == ui->mePesquisa || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool digita = (!e->text().isEmpty() && e->text().at(0).isPrint()) || k == Qt::Key_Backspace;
    // A space still presses a button that has the focus, and a combo box keeps its letters, with
    // which it finds its own items.
    if (!digita || (k == Qt::Key_Space && qobject_cast<QAbstractButton*>(w)) || qobject_cast<QComboBox*>(w))
        return false;
    ui->mePesquisa->setFocus();
    QKeyEvent copia(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count());
    // The copy reaches this filter again with the search box as its target, and there trataTecla
    // returns false for a typed key, so the box handles it and nothing loops. sendEvent finishes
    // before it returns, so a copy on the stack is enough.
    QCoreApplication::sendEvent(ui->mePesquisa, &copia);
    return true;
}

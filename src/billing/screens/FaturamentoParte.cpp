/*
 * Keeps service billing entries and their items on a three-page dialog: a searchable list, a form
 * for the entry's header and a page with its items. A search fills m_lista, and m_posicao
 * remembers which of its rows the other two pages work on. Adding or changing copies a row into
 * the form and raises an edit flag; saving hands the typed values, with the row read when the edit
 * began, to the Faturamento functions and then reloads the list. Edit flags and lists feed
 * estados(), which sets what is enabled, so it has to run after they change. A refused save leaves
 * the edit open.
 */
#include "billing/screens/FaturamentoParte.h"

#include "billing/screens/PecasTelas.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralTextos.h"
#include "core/screens/CaixaMoeda.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/TextCheck.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Faturamento;
using PecasTelas::botao;
using PecasTelas::grade;
namespace Sql = zk::data::Sql;

namespace {

// Keys are upper-cased so that lookups such as "ID_CODIGO" work whatever case the driver reports
// for column names. If a query returned two columns of the same name, the later one would win.
QVariantMap linha(const QSqlRecord& r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toUpper(), r.value(i));
    return m;
}

QString dinheiro(const QVariant& v)
{
    return Moeda::fromDouble(v.toDouble()).toTexto();
}

} // namespace

// The three pages are built before the first search, because pesquisa() ends in estados(), which
// touches buttons and boxes of all of them. The page-change handler is connected after the tabs
// are added; otherwise adding the first tab would already fire it against widgets that do not
// exist yet.
TfrmFaturamentoParte::TfrmFaturamentoParte(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFaturamentoParte"));
    setWindowTitle(QStringLiteral("Faturamento a Parte"));
    auto* v = new QVBoxLayout(this);
    pcPaginas = new QTabWidget;
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    tsListagem = new QWidget;
    tsListagem->setObjectName(QStringLiteral("tsListagem"));
    tsManutencao = new QWidget;
    tsManutencao->setObjectName(QStringLiteral("tsManutencao"));
    tsItens = new QWidget;
    tsItens->setObjectName(QStringLiteral("tsItens"));
    pcPaginas->addTab(tsListagem, QStringLiteral("Listagem"));
    pcPaginas->addTab(tsManutencao, QStringLiteral("Manutenção"));
    pcPaginas->addTab(tsItens, QStringLiteral("Itens"));
    v->addWidget(pcPaginas);
    montaListagem(tsListagem);
    montaManutencao(tsManutencao);
    montaItens(tsItens);
    auto* fecha = botao("bbFecha", QStringLiteral("Fecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(fecha);
    v->addLayout(h);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // The items page is reached through mostraItens(), which shows this tab and hides the form's;
    // going back to the list reverses that. So the form and the items are not both on offer at
    // once.
    pcPaginas->setTabVisible(2, false);
    connect(pcPaginas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0) {
            pesquisa();
            pcPaginas->setTabVisible(1, true);
            pcPaginas->setTabVisible(2, false);
            // pesquisa() has just selected row 0, so the remembered row is put back here. With
            // m_posicao at 4 and only 3 rows left, the test fails and row 0 stays selected.
            if (m_posicao < dbgLancamentos->rowCount())
                dbgLancamentos->selectRow(m_posicao);
        } else if (i == 1) {
            // currentRow() is -1 when nothing is selected, hence the floor of 0. The page is
            // already 1 at this point, so idAtual() checks m_posicao itself against m_lista; a
            // result above 0 is what makes the index below valid. During an edit the form is left
            // alone, so that typed values survive.
            m_posicao = std::max(0, dbgLancamentos->currentRow());
            if (!m_editaCabecalho && idAtual() > 0)
                mostraCabecalho(m_lista[static_cast<std::size_t>(m_posicao)]);
        } else if (i == 2) {
            listaItens();
        }
        estados();
    });
    aoMudarPesquisa();
    estados();
    NavegacaoTeclas::instala(this);
    resize(900, 600);
}

// The text and client-code searches run on every change of their box, while the date search waits
// for bbBusca, which aoMudarPesquisa() shows for that mode alone. The order of the options
// matters: their index is used as the search kind.
void TfrmFaturamentoParte::montaListagem(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* filtros = new QWidget;
    zk::grid::FormBuilder f(filtros, 4);
    cbPesquisa = f.options({ .name = "cbPesquisa", .label = "Procura por:" },
        zk::grid::Option::texts({ QStringLiteral("1 - Nome / Razão Social"), QStringLiteral("2 - Data de Lançamento"),
            QStringLiteral("3 - Código do Cliente") }));
    edtTexto = f.text({ .name = "edtTexto", .label = "Texto:", .length = 80, .letters = zk::grid::Case::Upper });
    edtDe = f.date({ .name = "edtDe", .label = "De:" });
    edtAte = f.date({ .name = "edtAte", .label = "Até:" });
    edtCliente = f.number({ .name = "edtCliente", .label = "Cód.Cliente:", .length = 8 });
    bbBusca = botao("bbBusca", QStringLiteral("&Busca"));
    f.add(bbBusca, QString());
    v->addWidget(filtros);
    dbgLancamentos = grade("dbgLancamentos",
        { QStringLiteral("Cód. Lanç."), QStringLiteral("Cód. Cli."), QStringLiteral("Dt. Lançamento"),
            QStringLiteral("Nome/Razão Social") });
    v->addWidget(dbgLancamentos, 1);
    auto* h = new QHBoxLayout;
    auto* itens = botao("bbItens", QStringLiteral("&Itens"));
    auto* imprime = botao("bbImprime", QStringLiteral("Im&prime"));
    h->addStretch();
    h->addWidget(itens);
    h->addWidget(imprime);
    v->addLayout(h);
    // Connected after the options are in place, so filling the combo does not start a search on a
    // half-built page.
    connect(cbPesquisa, &QComboBox::currentIndexChanged, this, [this] { aoMudarPesquisa(); });
    connect(edtTexto, &QLineEdit::textChanged, this, [this] { pesquisa(); });
    connect(edtCliente, &QLineEdit::textChanged, this, [this] { pesquisa(); });
    connect(bbBusca, &QPushButton::clicked, this, [this] { pesquisa(); });
    connect(itens, &QPushButton::clicked, this, &TfrmFaturamentoParte::mostraItens);
}

// Every box that maps to a column goes into m_campos under the column's name. That one map then
// drives showing, reading back, enabling and focusing after a refusal, so a new field has to be
// added to it or it is left out of all four. cgReterIRRF stays outside the map, because the loops
// handle only line edits and combos, and is treated by hand in each place.
void TfrmFaturamentoParte::montaManutencao(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* area = new QWidget;
    Formulario f(area, m_dm.dbTolvane(), 2);
    f.useColumns(zk::data::textColumns(m_dm.dbTolvane(), QStringLiteral("FATURAMENTO_A_PARTE")));
    const auto texto = [&](const char* nome, const char* coluna, const char* rotulo, int span = 1,
                           zk::grid::Case c = zk::grid::Case::Upper) {
        QLineEdit* e = f.text({ .name = nome, .column = coluna, .label = rotulo, .letters = c, .span = span });
        m_campos.insert(QString::fromLatin1(coluna), e);
        return e;
    };
    auto* data = f.date({ .name = "dbeDataLancamento", .label = "Data do Lançamento" });
    m_campos.insert(QStringLiteral("DATA_LANCAMENTO"), data);
    bbCliente = botao("bbCliente", QStringLiteral("Cliente..."));
    bbCliente->setToolTip(QStringLiteral("Copia os dados de um cliente"));
    f.add(bbCliente, QString());
    f.newRow();
    texto("dbeNome", "NOME", "Nome/Razão Social", 2);
    f.newRow();
    // The header keeps the city's name and no district: the postcode fills
    // the name, and the district follows the street as a picked client's does.
    m_endereco = f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeEndereco",
            .column = "ENDERECO",
            .label = "Endereço",
            .letters = zk::grid::Case::Upper,
            .span = 2 },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .nomeCidadeTexto
        = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade", .letters = zk::grid::Case::Upper },
        .juntaBairro = QStringLiteral("-"),
        .estadoEmBranco = true,
        .botaoCep = QStringLiteral("imgCorreios") });
    // The address block builds its own widgets, so they are registered here by hand; the texto
    // helper did it for the other text boxes.
    m_campos.insert(QStringLiteral("CEP"), m_endereco.cep);
    m_campos.insert(QStringLiteral("ENDERECO"), m_endereco.logradouro);
    m_campos.insert(QStringLiteral("ESTADO"), m_endereco.estado);
    m_campos.insert(QStringLiteral("CIDADE"), m_endereco.nomeCidadeTexto);
    texto("dbeFone", "FONE", "Telefone");
    f.newRow();
    texto("dbeInscEst", "INSC_EST", "Insc. Estadual");
    texto("dbeInscMun", "INSC_MUN", "Insc. Municipal");
    f.newRow();
    texto("dbeCondPagamento", "COND_PAGAMENTO", "Cond.Pagamento");
    texto("dbeCNPJ", "CNPJ_CPF", "CNPJ/CPF");
    f.newRow();
    f.beginCell(QStringLiteral("ISSQN"));
    auto* issqn = f.number({ .name = "dbeISSQN", .column = "ISSQN", .length = 7, .decimals = 2 });
    m_campos.insert(QStringLiteral("ISSQN"), issqn);
    f.add(new QLabel(QStringLiteral("%")), QString());
    f.endCell();
    cgReterIRRF = f.check({ .name = "cgReterIRRF", .column = "RETER_IRRF", .label = "Reter IRRF." });
    v->addWidget(area);
    v->addStretch();
    const PecasTelas::BotoesEdicao b = PecasTelas::botoesEdicao(v);
    bbInclui = b.inclui;
    bbAltera = b.altera;
    bbElimina = b.elimina;
    bbGrava = b.grava;
    bbCancela = b.cancela;
    connect(bbInclui, &QPushButton::clicked, this, &TfrmFaturamentoParte::incluiLancamento);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmFaturamentoParte::alteraLancamento);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmFaturamentoParte::eliminaLancamento);
    connect(bbGrava, &QPushButton::clicked, this, [this] { gravaLancamento(); });
    connect(bbCancela, &QPushButton::clicked, this, &TfrmFaturamentoParte::cancelaLancamento);
    connect(bbCliente, &QPushButton::clicked, this, &TfrmFaturamentoParte::escolheCliente);
}

// The item boxes sit together in pnItem, so estados() can show or hide the whole edit area at
// once. Leaving the quantity or the unit price recalculates the total; the total box has no such
// connection, so an amount typed there stays until one of the other two is left again.
void TfrmFaturamentoParte::montaItens(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    lNome = new QLabel;
    lNome->setObjectName(QStringLiteral("lNome"));
    lData = new QLabel;
    lData->setObjectName(QStringLiteral("lData"));
    topo->addWidget(lNome);
    topo->addStretch();
    topo->addWidget(lData);
    v->addLayout(topo);
    dbgItens = grade("dbgItens",
        { QStringLiteral("Quantidade"), QStringLiteral("UN"), QStringLiteral("Descrição"),
            QStringLiteral("Vlr.Unitário"), QStringLiteral("Vlr.Total") });
    v->addWidget(dbgItens, 1);
    pnItem = new QWidget;
    pnItem->setObjectName(QStringLiteral("pnItem"));
    zk::grid::FormBuilder f(pnItem, 5);
    edtQuant = f.number({ .name = "edtQuant", .label = "Quantidade", .length = 3 });
    edtUN = f.text({ .name = "edtUN", .label = "UN", .length = 2, .letters = zk::grid::Case::Upper });
    edtDescricao = f.text(
        { .name = "edtDescricao", .label = "Descrição do Serviço", .length = 63, .letters = zk::grid::Case::Upper });
    edtUnit = new CaixaMoeda;
    edtUnit->setObjectName(QStringLiteral("edtVlrUnit"));
    f.add(edtUnit, QStringLiteral("Vlr. Unit."));
    edtTotal = new CaixaMoeda;
    edtTotal->setObjectName(QStringLiteral("edtVlrTotal"));
    f.add(edtTotal, QStringLiteral("Vlr. Total"));
    v->addWidget(pnItem);
    const PecasTelas::BotoesEdicao bItem = PecasTelas::botoesEdicao(v, "Item");
    bbIncluiItem = bItem.inclui;
    bbAlteraItem = bItem.altera;
    bbEliminaItem = bItem.elimina;
    bbGravaItem = bItem.grava;
    bbCancelaItem = bItem.cancela;
    connect(edtQuant, &QLineEdit::editingFinished, this, &TfrmFaturamentoParte::calculaTotal);
    connect(edtUnit, &QLineEdit::editingFinished, this, &TfrmFaturamentoParte::calculaTotal);
    connect(bbIncluiItem, &QPushButton::clicked, this, &TfrmFaturamentoParte::incluiItem);
    connect(bbAlteraItem, &QPushButton::clicked, this, &TfrmFaturamentoParte::alteraItem);
    connect(bbEliminaItem, &QPushButton::clicked, this, &TfrmFaturamentoParte::eliminaItem);
    connect(bbGravaItem, &QPushButton::clicked, this, [this] { gravaItem(); });
    connect(bbCancelaItem, &QPushButton::clicked, this, &TfrmFaturamentoParte::cancelaItem);
}

// Shows the boxes of the chosen search kind (0 text, 1 dates, 2 client code), empties all of them
// and searches once, so a value left in a hidden box cannot take part in the next search.
void TfrmFaturamentoParte::aoMudarPesquisa()
{
    const int i = cbPesquisa->currentIndex();
    zk::grid::FormBuilder::setFieldVisible(edtTexto, i == 0);
    zk::grid::FormBuilder::setFieldVisible(edtDe, i == 1);
    zk::grid::FormBuilder::setFieldVisible(edtAte, i == 1);
    bbBusca->setVisible(i == 1);
    zk::grid::FormBuilder::setFieldVisible(edtCliente, i == 2);
    // clear() would fire textChanged and so run a search for each box that held text, the first of
    // them with the filters half reset. With the signals blocked, the single search at the end
    // does the work.
    const QSignalBlocker b1(edtTexto), b2(edtCliente);
    edtTexto->clear();
    edtDe->setDate({});
    edtAte->setDate({});
    edtCliente->clear();
    Dialogos::protege([this] { pesquisa(); });
}

// Rebuilds m_lista and the grid together, in the same order, so that grid row r is m_lista[r];
// linhaAtual() depends on that. Sorting the grid on its own would break it.
void TfrmFaturamentoParte::pesquisa()
{
    FiltroLancamento f;
    // The combo index is cast straight to the enum, so PesquisaLancamento and the options in
    // montaListagem() must keep the same order.
    f.pesquisa = static_cast<PesquisaLancamento>(cbPesquisa->currentIndex());
    f.texto = edtTexto->text();
    f.de = edtDe->date();
    f.ate = edtAte->date();
    // A blank or non-numeric code gives 0.
    f.idCliente = edtCliente->text().toInt();
    // A refused filter returns before anything is touched, so the previous result stays on view.
    if (const QString r = recusaFiltroLancamento(f); !r.isEmpty()) {
        Dialogos::erro(r);
        return;
    }
    const ConsultaLancamento q = consultaLancamentos(f);
    // Rows are gathered in a local list and moved into m_lista only after the read succeeded. If
    // it fails halfway, the old list and the old grid still match.
    std::vector<QVariantMap> lista;
    if (!Dialogos::protege([&] {
            for (const QSqlRecord& r : Sql::rows(m_dm.dbTolvane(), q.sql, q.parametros))
                lista.push_back(linha(r));
        }))
        return;
    m_lista = std::move(lista);
    dbgLancamentos->setRowCount(0);
    for (const QVariantMap& l : m_lista) {
        const int r = dbgLancamentos->rowCount();
        dbgLancamentos->insertRow(r);
        const QStringList t { l.value(QStringLiteral("ID_CODIGO")).toString(),
            l.value(QStringLiteral("ID_CLIENTE")).toString(),
            l.value(QStringLiteral("DATA_LANCAMENTO")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
            l.value(QStringLiteral("NOME")).toString() };
        for (int c = 0; c < t.size(); ++c)
            dbgLancamentos->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    if (!m_lista.empty())
        dbgLancamentos->selectRow(0);
    estados();
}

// On the list page the grid's current row counts; on the others it is m_posicao, since a reload
// moves the grid back to row 0. The range check covers both -1 (no selection) and a position past
// the end of a shorter list. The pointer leads into m_lista and is good only until the next
// pesquisa().
const QVariantMap* TfrmFaturamentoParte::linhaAtual() const
{
    const int r = pcPaginas->currentIndex() == 0 ? dbgLancamentos->currentRow() : m_posicao;
    if (r < 0 || r >= static_cast<int>(m_lista.size()))
        return nullptr;
    return &m_lista[static_cast<std::size_t>(r)];
}

// 0 stands for "no entry", so callers test for a value above 0 before they use the row.
int TfrmFaturamentoParte::idAtual() const
{
    const QVariantMap* l = linhaAtual();
    return l ? l->value(QStringLiteral("ID_CODIGO")).toInt() : 0;
}

// Derives every enabled state from m_lista, m_itens and the two edit flags, so it must be called
// after any of them changes. The loop over the tabs skips the current one: disabling the current
// tab would make Qt move to another page. While the header is edited on page 1, for instance, tabs
// 0 and 2 are locked.
void TfrmFaturamentoParte::estados()
{
    const bool vazio = m_lista.empty();
    const bool cab = m_editaCabecalho;
    bbInclui->setEnabled(!cab);
    bbAltera->setEnabled(!cab && !vazio);
    bbElimina->setEnabled(!cab && !vazio);
    bbGrava->setEnabled(cab);
    bbCancela->setEnabled(cab);
    bbCliente->setEnabled(cab);
    m_endereco.buscaCep->setEnabled(cab);
    for (QWidget* w : m_campos)
        w->setEnabled(cab);
    cgReterIRRF->setEnabled(cab);
    const bool it = m_editaItem;
    bbIncluiItem->setEnabled(!it);
    bbAlteraItem->setEnabled(!it && !m_itens.empty());
    bbEliminaItem->setEnabled(!it && !m_itens.empty());
    bbGravaItem->setEnabled(it);
    bbCancelaItem->setEnabled(it);
    pnItem->setVisible(it);
    // No page change while a row is edited.
    for (int i = 0; i < pcPaginas->count(); ++i)
        if (i != pcPaginas->currentIndex())
            pcPaginas->setTabEnabled(i, !editando());
}

// Fills the form from a row and keeps the whole row in m_cabecalho, so columns without a box, such
// as ID_CODIGO, are still there when cabecalhoEditado() builds the row to save. An empty map
// clears the form. Text is trimmed because a padded value would not match a combo entry; a value
// that is not found gives -1, which is raised to 0, the first entry.
void TfrmFaturamentoParte::mostraCabecalho(const QVariantMap& v)
{
    m_cabecalho = v;
    static_cast<zk::grid::DateEdit*>(m_campos.value(QStringLiteral("DATA_LANCAMENTO")))
        ->setDate(v.value(QStringLiteral("DATA_LANCAMENTO")).toDate());
    // The date was set above through its own type and is skipped here. A null ISSQN leaves the box
    // blank, while 2.5 is shown as "2,50" with the Brazilian decimal comma.
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        if (auto* e = qobject_cast<QLineEdit*>(it.value()); e && it.key() != QStringLiteral("DATA_LANCAMENTO")) {
            if (it.key() == QStringLiteral("ISSQN"))
                e->setText(v.value(it.key()).isNull()
                        ? QString()
                        : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.value(it.key()).toDouble(), 'f', 2));
            else if (it.key() == QStringLiteral("CEP"))
                e->setText(Geral::soNumeros(v.value(it.key()).toString())); // a stored mask is dropped
            else
                e->setText(v.value(it.key()).toString().trimmed());
        } else if (auto* c = qobject_cast<QComboBox*>(it.value()))
            c->setCurrentIndex(std::max(0, c->findText(v.value(it.key()).toString().trimmed())));
    }
    cgReterIRRF->setChecked(v.value(QStringLiteral("RETER_IRRF")).toInt() == 1);
}

// Lays the typed values over m_cabecalho, so whatever has no box passes through unchanged. It
// reads the form without altering any state, which lets escolheCliente() use it in the middle of
// an edit.
QVariantMap TfrmFaturamentoParte::cabecalhoEditado() const
{
    QVariantMap v = m_cabecalho;
    const auto* data = static_cast<zk::grid::DateEdit*>(m_campos.value(QStringLiteral("DATA_LANCAMENTO")));
    // An empty or invalid date becomes a null value; a valid one is stored as the start of that
    // day.
    v.insert(
        QStringLiteral("DATA_LANCAMENTO"), data->date().isValid() ? QVariant(data->date().startOfDay()) : QVariant());
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        if (it.key() == QStringLiteral("DATA_LANCAMENTO"))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(it.value()))
            v.insert(it.key(),
                it.key() == QStringLiteral("ISSQN") ? QVariant(QString(e->text()).replace(u',', u'.').toDouble())
                                                    : QVariant(e->text()));
        else if (auto* c = qobject_cast<QComboBox*>(it.value()))
            v.insert(it.key(), c->currentText());
    }
    // Kept as a bool. Its toInt() is 1 when ticked, so the box stays ticked when this map goes
    // back through mostraCabecalho().
    v.insert(QStringLiteral("RETER_IRRF"), cgReterIRRF->isChecked());
    return v;
}

// Shows the message and, if the error names a column, puts the focus on its box. Items use a map
// of their own because their boxes are not in m_campos. A column without a box gives a null
// pointer and the focus stays where it is. The result is false in every case, so a save can return
// it directly.
bool TfrmFaturamentoParte::mostraRecusa(const zk::Error& e, bool item)
{
    Dialogos::erro(e.message());
    if (const auto* v = dynamic_cast<const zk::ValidationError*>(&e)) {
        QWidget* w = nullptr;
        if (item) {
            const QHash<QString, QWidget*> caixas { { QStringLiteral("QUANT"), edtQuant },
                { QStringLiteral("UN"), edtUN }, { QStringLiteral("DESCRICAO"), edtDescricao },
                { QStringLiteral("VLR_UNIT"), edtUnit }, { QStringLiteral("VLR_TOTAL"), edtTotal } };
            w = caixas.value(v->field());
        } else {
            w = m_campos.value(v->field());
        }
        if (w)
            w->setFocus();
    }
    return false;
}

// The page is changed first: that fires the page handler, which may fill the form from the listed
// entry, and the empty map must come after it. m_carregado is cleared because a new entry has no
// stored row to hand to the save.
void TfrmFaturamentoParte::incluiLancamento()
{
    pcPaginas->setCurrentWidget(tsManutencao);
    m_carregado.clear();
    mostraCabecalho({});
    m_editaCabecalho = m_incluiCabecalho = true;
    estados();
    m_campos.value(QStringLiteral("DATA_LANCAMENTO"))->setFocus();
}

// Reads the entry again from the database instead of trusting the listed copy, and keeps it in
// m_carregado for the save. If the read fails, no edit starts and the page does not change.
void TfrmFaturamentoParte::alteraLancamento()
{
    const int id = idAtual();
    if (id <= 0)
        return;
    QVariantMap v;
    if (!Dialogos::protege([&] {
            const QVariantMap chave { { QStringLiteral("ID_CODIGO"), id } };
            m_carregado = zk::data::loadRow(m_dm.dbTolvane(), QStringLiteral("FATURAMENTO_A_PARTE"), chave);
            v = m_carregado;
        }))
        return;
    // Changing the page can make its handler show the listed row, so the freshly read one is shown
    // afterwards and replaces it.
    pcPaginas->setCurrentWidget(tsManutencao);
    mostraCabecalho(v);
    m_editaCabecalho = true;
    m_incluiCabecalho = false;
    estados();
    m_campos.value(QStringLiteral("DATA_LANCAMENTO"))->setFocus();
}

bool TfrmFaturamentoParte::gravaLancamento()
{
    const QVariantMap v = cabecalhoEditado();
    try {
        // The namespace is needed: inside this class the plain name finds the method itself.
        // m_carregado goes along as the row the edit started from.
        Faturamento::gravaLancamento(m_dm.dbTolvane(), v, m_incluiCabecalho, m_carregado);
    } catch (const zk::Error& e) {
        // The edit stays: a refusal or a failure is shown, never swallowed.
        return mostraRecusa(e, false);
    }
    // The flags are dropped before the reload, because pesquisa() calls estados() when it succeeds
    // and would otherwise keep the form locked in edit mode. The call to estados() below covers a
    // search that returned early.
    m_editaCabecalho = m_incluiCabecalho = false;
    pesquisa();
    estados();
    return true;
}

// Puts back the listed entry at m_posicao, also when a new entry is abandoned. The flags fall
// first, then idAtual() confirms that the position still lies inside the list.
void TfrmFaturamentoParte::cancelaLancamento()
{
    m_editaCabecalho = m_incluiCabecalho = false;
    if (idAtual() > 0)
        mostraCabecalho(m_lista[static_cast<std::size_t>(std::max(0, m_posicao))]);
    estados();
}

// An id above 0 means linhaAtual() found a row, so it can be dereferenced below. The row is
// copied, not pointed to, and is what the delete receives to compare. "Nao" is the default answer,
// and the list is reloaded only after the delete succeeded.
void TfrmFaturamentoParte::eliminaLancamento()
{
    const int id = idAtual();
    if (id <= 0)
        return;
    // The entry as listed: a change another desk made since refuses the delete.
    const QVariantMap listado = *linhaAtual();
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Elimina o registro e todos os itens ligados a ele?"), Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    if (Dialogos::protege([&] { Faturamento::eliminaLancamento(m_dm.dbTolvane(), id, listado); }))
        pesquisa();
}

// Opens the client registry as a picker; the choice comes back through the data module's current
// client, not through the dialog's result. Nothing in the form changes until the user has accepted
// both the picker and the warning.
void TfrmFaturamentoParte::escolheCliente()
{
    Telas::Abertura a = RegistryScreen::comoSeletor();
    if (Telas::abre(QStringLiteral("TfrmClienteCad"), this, a) != QDialog::Accepted)
        return;
    const int id = m_dm.cliente().id();
    if (id <= 0)
        return;
    if (Dialogos::pergunta(QStringLiteral("Atenção"),
            QStringLiteral("Você selecionou um cliente para efetuar o lançamento.\rTodos os dados abaixo serão "
                           "substituidos.\r\rDeseja proceder e atualizar?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    Dialogos::protege([&] {
        // Starts from what is typed, so columns that the client's data does not bring keep their
        // value. The read comes before mostraCabecalho(), so a failure leaves the form as it was.
        QVariantMap v = cabecalhoEditado();
        const QVariantMap d = dadosClienteLancamento(m_dm.dbTolvane(), id);
        for (auto it = d.cbegin(); it != d.cend(); ++it)
            v.insert(it.key(), it.value());
        mostraCabecalho(v);
        // ID_CLIENTE has no box, so it goes straight into m_cabecalho. This has to follow
        // mostraCabecalho(), which replaces that map.
        m_cabecalho.insert(QStringLiteral("ID_CLIENTE"), id);
    });
}

// An empty list is refused here, so the items page opens with an entry to belong to. m_posicao is
// set before the page change because the change runs listaItens(), which reads it.
void TfrmFaturamentoParte::mostraItens()
{
    if (m_lista.empty()) {
        Dialogos::erro(QStringLiteral("Arquivo Vazio. Favor efetuar um lançamento."));
        return;
    }
    m_posicao = std::max(0, dbgLancamentos->currentRow());
    pcPaginas->setTabVisible(1, false);
    pcPaginas->setTabVisible(2, true);
    pcPaginas->setCurrentWidget(tsItens);
}

// Loads the items of the entry at m_posicao. Unlike pesquisa(), it replaces m_itens even when the
// read fails, so the items of an entry seen before do not stay under this one's name. Grid row r
// is m_itens[r], which alteraItem() and eliminaItem() rely on.
void TfrmFaturamentoParte::listaItens()
{
    if (m_posicao >= static_cast<int>(m_lista.size()))
        return;
    const QVariantMap& l = m_lista[static_cast<std::size_t>(m_posicao)];
    lNome->setText(l.value(QStringLiteral("NOME")).toString());
    lData->setText(l.value(QStringLiteral("DATA_LANCAMENTO")).toDate().toString(QStringLiteral("dd/MM/yy")));
    std::vector<QVariantMap> itens;
    Dialogos::protege([&] {
        for (const QSqlRecord& r : Sql::rows(m_dm.dbTolvane(),
                 QStringLiteral("SELECT ID_CODIGO, ID_ITEM, ID_CLIENTE, UN, QUANT, VLR_UNIT, VLR_TOTAL, DESCRICAO FROM "
                                "FATURAMENTO_A_PARTE_ITENS WHERE ID_CODIGO = :I ORDER BY ID_ITEM"),
                 { { QStringLiteral("I"), l.value(QStringLiteral("ID_CODIGO")) } }))
            itens.push_back(linha(r));
    });
    m_itens = std::move(itens);
    dbgItens->setRowCount(0);
    for (const QVariantMap& i : m_itens) {
        const int r = dbgItens->rowCount();
        dbgItens->insertRow(r);
        const QStringList t { i.value(QStringLiteral("QUANT")).toString(), i.value(QStringLiteral("UN")).toString(),
            i.value(QStringLiteral("DESCRICAO")).toString(), dinheiro(i.value(QStringLiteral("VLR_UNIT"))),
            dinheiro(i.value(QStringLiteral("VLR_TOTAL"))) };
        for (int c = 0; c < t.size(); ++c)
            dbgItens->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    if (!m_itens.empty())
        dbgItens->selectRow(0);
    estados();
}

// Keeps the whole row in m_item, so the keys without a box (ID_CODIGO, ID_ITEM, ID_CLIENTE) reach
// gravaItem().
void TfrmFaturamentoParte::mostraItem(const QVariantMap& v)
{
    m_item = v;
    edtQuant->setText(v.value(QStringLiteral("QUANT")).toString());
    edtUN->setText(v.value(QStringLiteral("UN")).toString().trimmed());
    edtDescricao->setText(v.value(QStringLiteral("DESCRICAO")).toString());
    edtUnit->defineValor(Moeda::fromDouble(v.value(QStringLiteral("VLR_UNIT")).toDouble()));
    edtTotal->defineValor(Moeda::fromDouble(v.value(QStringLiteral("VLR_TOTAL")).toDouble()));
}

// Recalculates only when the unit price and the quantity can both be read; with a blank quantity,
// ok is false and the total stays as it is. Otherwise it overwrites the total, including one typed
// by hand.
void TfrmFaturamentoParte::calculaTotal()
{
    const auto u = edtUnit->valor();
    bool ok = false;
    const int q = edtQuant->text().toInt(&ok);
    if (u && ok)
        edtTotal->defineValor(totalItem(q, *u));
}

// Needs m_posicao to point inside m_lista, which mostraItens() sees to before it opens this page.
// The new item takes its entry and client from that row and starts with the unit "UN"; the amounts
// start at 0 and the quantity blank.
void TfrmFaturamentoParte::incluiItem()
{
    const QVariantMap& l = m_lista[static_cast<std::size_t>(m_posicao)];
    mostraItem({ { QStringLiteral("ID_CODIGO"), l.value(QStringLiteral("ID_CODIGO")) },
        { QStringLiteral("ID_CLIENTE"), l.value(QStringLiteral("ID_CLIENTE")) },
        { QStringLiteral("UN"), QStringLiteral("UN") } });
    m_itemCarregado.clear();
    m_editaItem = m_incluiItem = true;
    estados();
    edtQuant->setFocus();
}

// Reads the stored item by both of its keys into m_itemCarregado for the save. If that fails, no
// edit starts. With no row selected, currentRow() is -1 and nothing happens.
void TfrmFaturamentoParte::alteraItem()
{
    const int r = dbgItens->currentRow();
    if (r < 0 || r >= static_cast<int>(m_itens.size()))
        return;
    const QVariantMap& i = m_itens[static_cast<std::size_t>(r)];
    if (!Dialogos::protege([&] {
            m_itemCarregado = zk::data::loadRow(m_dm.dbTolvane(), QStringLiteral("FATURAMENTO_A_PARTE_ITENS"),
                { { QStringLiteral("ID_CODIGO"), i.value(QStringLiteral("ID_CODIGO")) },
                    { QStringLiteral("ID_ITEM"), i.value(QStringLiteral("ID_ITEM")) } });
        }))
        return;
    mostraItem(i);
    m_editaItem = true;
    m_incluiItem = false;
    estados();
    edtQuant->setFocus();
}

// A blank quantity is sent as 0, and the other boxes go as the text they show, so reading the
// amounts is left to gravaItemLancamento(). After a refusal the flags stay up, and the item panel
// with them.
bool TfrmFaturamentoParte::gravaItem()
{
    QVariantMap v = m_item;
    v.insert(QStringLiteral("QUANT"), edtQuant->text().trimmed().isEmpty() ? QVariant(0) : QVariant(edtQuant->text()));
    v.insert(QStringLiteral("UN"), edtUN->text());
    v.insert(QStringLiteral("DESCRICAO"), edtDescricao->text());
    v.insert(QStringLiteral("VLR_UNIT"), edtUnit->text());
    v.insert(QStringLiteral("VLR_TOTAL"), edtTotal->text());
    try {
        gravaItemLancamento(m_dm.dbTolvane(), v, m_incluiItem, m_itemCarregado);
    } catch (const zk::Error& e) {
        return mostraRecusa(e, true);
    }
    // Cleared before the reload, because listaItens() ends in estados(), which hides the item
    // panel once m_editaItem is false.
    m_editaItem = m_incluiItem = false;
    listaItens();
    return true;
}

// The boxes can keep their text: the panel is hidden, and mostraItem() refills all five when the
// next edit starts.
void TfrmFaturamentoParte::cancelaItem()
{
    m_editaItem = m_incluiItem = false;
    estados();
}

void TfrmFaturamentoParte::eliminaItem()
{
    const int r = dbgItens->currentRow();
    if (r < 0 || r >= static_cast<int>(m_itens.size()))
        return;
    if (!Dialogos::confirma(
            QStringLiteral("Elimina o registro?"), QStringLiteral("Cuidado"), true, Dialogos::Icone::Aviso))
        return;
    // Refers into m_itens, which listaItens() replaces, so the reload comes after the last use of
    // it and only when the delete succeeded.
    const QVariantMap& i = m_itens[static_cast<std::size_t>(r)];
    if (Dialogos::protege([&] {
            eliminaItemLancamento(m_dm.dbTolvane(), i.value(QStringLiteral("ID_CODIGO")).toInt(),
                i.value(QStringLiteral("ID_ITEM")).toInt());
        }))
        listaItens();
}

// The Fecha button, Esc and the window's close button all end here in a QDialog, so this one test
// keeps an unfinished header or item from being dropped on closing.
void TfrmFaturamentoParte::reject()
{
    if (editando()) {
        Dialogos::erro(PecasTelas::edicaoPendente());
        return;
    }
    QDialog::reject();
}

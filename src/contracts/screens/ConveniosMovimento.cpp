/*
 * Runs the dialog that browses, adds, changes and deletes one patient's agreement attendances, and
 * the small dialog that picks what to print after a save. The row selected on the list page feeds
 * the maintenance page, whose fields and m_exames form the working copy. mudaEstado decides which
 * fields, buttons and pages respond in each of the three states. inclui or altera opens an edit,
 * the exam methods change m_exames and redraw it, and grava gathers the form through doFormulario,
 * passes it to Atendimentos::salva, reloads the list and offers printing.
 */
#include "contracts/screens/ConveniosMovimento.h"

#include "contracts/ImpressaoConvenios.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/Moeda.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/GrowingColumn.h"
#include "platform/report/view/PreviewView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace A = Atendimentos;

namespace {

// The order must match the headings given to dbgExames in the constructor, since these values
// serve directly as column indexes; cValor, for instance, is 3 and falls under "Valor (R$)".
enum ColunaExame { cCodigo, cDescricao, cMoeda, cValor, cMedico, cNomeMedico };

// The object name matters beyond styling: the screen finds its buttons again by it, both to
// connect them and to enable or disable them.
QPushButton* botao(const QString& texto, const char* nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QTableWidget* grade(int colunas, const QStringList& titulos, const char* nome)
{
    // Created without a parent; the layout it is added to later reparents it, and the page then
    // owns it.
    auto* g = new QTableWidget(0, colunas);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// Cells are read-only unless asked otherwise. The caller passes the item to setItem, which gives
// the table ownership of it.
QTableWidgetItem* celula(const QString& t, bool editavel = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* i = new QTableWidgetItem(t);
    i->setTextAlignment(a);
    // Dropping just this flag leaves the cell selectable, so a click on it still picks the row.
    if (!editavel)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

// Reads prices typed in the exam grid, with a comma for decimals and a dot for thousands.
const QLocale kBr(QLocale::Portuguese, QLocale::Brazil);

// The question of every delete of this screen, No by default.
bool confirmaEliminacao()
{
    using Dialogos::Botao;
    // Whatever answer comes back other than Sim counts as a refusal, so the callers go on only
    // after an explicit yes.
    return Dialogos::pergunta(QStringLiteral("Cuidado!!!"),
               QStringLiteral(
                   "A eliminação deste registro é permanente.\n\nTem certeza de que deseja eliminar o registro?"),
               Dialogos::Icone::Erro, { Botao::Sim, Botao::Nao }, Botao::Nao)
        == Botao::Sim;
}

} // namespace

// The caller reads the check boxes after exec returns Accepted. They start checked, so pressing Ok
// at once asks for each document on offer.
TfrmConveniosImpressao::TfrmConveniosImpressao(bool recibo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConveniosImpressao"));
    setWindowTitle(QStringLiteral("Confirma a Impressão?"));
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Impressão"), this);
    titulo->setObjectName(QStringLiteral("lTitulo"));
    v->addWidget(titulo);
    // The box is parented to the dialog and added to the layout in call order, so the order of the
    // calls below is the order on screen.
    const auto marca = [&](const QString& t, const char* nome) {
        auto* c = new QCheckBox(t, this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(true);
        v->addWidget(c);
        return c;
    };
    cbProtocolo = marca(QStringLiteral("Imprimir o PROTOCOLO"), "cbProtocolo");
    cbAudiometria = marca(QStringLiteral("Imprimir a AVALIAÇÃO AUDIOMÉTRICA OCUPACIONAL"), "cbAudiometria");
    cbEletro = marca(QStringLiteral("Imprimir o ELETROENCEFALOGRAMA"), "cbEletro");
    cbRecibo = marca(QStringLiteral("Imprimir Recibo."), "cbRecibo");
    // Hiding alone would leave the box checked, so it is cleared as well: isChecked is then false
    // for a user without the receipt right.
    if (!recibo) {
        cbRecibo->setChecked(false);
        cbRecibo->hide();
    }
    auto* bb = new QDialogButtonBox(this);
    QPushButton* ok = bb->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bbOk"));
    ok->setDefault(true);
    bb->addButton(QStringLiteral("Cancela"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("bbCancela"));
    connect(bb, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(bb);
}

// Builds the pages first, connects the signals next, and loads data last. The lookups by object
// name need the widgets already in the dialog's tree, and mudaEstado needs the buttons and both
// tab widgets to exist.
TfrmConveniosMovimento::TfrmConveniosMovimento(TDMBase& dm, int idPaciente, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_idPaciente(idPaciente)
{
    setObjectName(QStringLiteral("frmConveniosMovimento"));
    setWindowTitle(QStringLiteral("Controle de Convênios - Atendimento"));
    auto* v = new QVBoxLayout(this);
    lCabecalho = new QLabel(this);
    lCabecalho->setObjectName(QStringLiteral("lCabecalho"));
    QFont negrito = lCabecalho->font();
    negrito.setBold(true);
    lCabecalho->setFont(negrito);
    v->addWidget(lCabecalho);
    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    v->addWidget(pcPaginas, 1);

    dbgAtendimentos = grade(5,
        { QStringLiteral("Convenio"), QStringLiteral("Atendimento"), QStringLiteral("Data da Realização"),
            QStringLiteral("Nr.Guia"), QStringLiteral("Qtd.Exames") },
        "dbgAtendimentos");
    // This grid is for choosing a row; its values are changed on the maintenance page.
    dbgAtendimentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgAtendimentos->setColumnWidth(1, 90);
    dbgAtendimentos->setColumnWidth(2, 150);
    dbgAtendimentos->setColumnWidth(3, 90);
    dbgAtendimentos->setColumnWidth(4, 90);
    zk::grid::growColumn(dbgAtendimentos, 0);
    auto* tsAtendimentos = new QWidget;
    tsAtendimentos->setObjectName(QStringLiteral("tsAtendimentos"));
    (new QVBoxLayout(tsAtendimentos))->addWidget(dbgAtendimentos);
    pcPaginas->addTab(tsAtendimentos, QStringLiteral("Atendimentos"));

    auto* tsManutencao = new QWidget;
    tsManutencao->setObjectName(QStringLiteral("tsManutencao"));
    auto* mv = new QVBoxLayout(tsManutencao);
    pcManutencao = new QTabWidget(tsManutencao);
    pcManutencao->setObjectName(QStringLiteral("pcManutencao"));
    mv->addWidget(pcManutencao, 1);

    auto* tsLancamento = new QWidget;
    tsLancamento->setObjectName(QStringLiteral("tsLancamento"));
    auto* lv = new QVBoxLayout(tsLancamento);
    auto* area = new QWidget;
    lv->addWidget(area);
    lv->addStretch();
    {
        zk::grid::FormBuilder f(area, 1, [](const QString& m) { Dialogos::erro(m); });
        // Starts without options; preencheConvenios fills it from the database and keeps it in
        // step with m_convenios.
        cbConvenio
            = f.options({ .name = QStringLiteral("cbConvenio"), .label = QStringLiteral("Nome do Convênio") }, {});
        edtData = f.date({ .name = QStringLiteral("edtData"), .label = QStringLiteral("Data da Realização:") });
        edtHora = f.text({ .name = QStringLiteral("edtHora"), .label = QStringLiteral("Horário:"), .length = 5 });
        // The user never types the time: inclui takes it from the clock and carregaAtual from the
        // stored attendance.
        edtHora->setReadOnly(true);
        edtGuia = f.text({ .name = QStringLiteral("edtGuia"),
            .label = QStringLiteral("Número da Guia"),
            .length = 9,
            .digits = true });
        edtQtdExames = f.text({ .name = QStringLiteral("edtQtdExames"),
            .label = QStringLiteral("Quantidade de Exames na Guia de Convênio:"),
            .length = 4,
            .digits = true });
        // The item data, 1 or 2, is the value stored in the attendance. No choice is index -1,
        // which doFormulario turns into 0.
        cbFaturar = f.options({ .name = QStringLiteral("cbFaturar"), .label = QStringLiteral("Tipo de Faturamento") },
            { { QStringLiteral("Faturar"), 1 }, { QStringLiteral("Não Faturar"), 2 } });
        // The attendance's own columns: empty while browsing is the record's.
        edtData->setProperty("zkCampo", QStringLiteral("DATA_MOVIMENTO"));
        edtHora->setProperty("zkCampo", QStringLiteral("HORA_ATENDIMENTO"));
        edtGuia->setProperty("zkCampo", QStringLiteral("NR_GUIA"));
        edtQtdExames->setProperty("zkCampo", QStringLiteral("QTD_EXAMES"));
        edtAtendente
            = f.text({ .name = QStringLiteral("edtAtendente"), .label = QStringLiteral("Atendente"), .length = 40 });
        edtAtendente->setReadOnly(true);
        // Together with read-only this keeps the field out of the Tab order and stops a click from
        // focusing it.
        edtAtendente->setFocusPolicy(Qt::NoFocus);
        edtAtendente->setProperty("zkCampo", QStringLiteral("ID_ATENDENTE"));
        edtAtendente->setText(m_dm.sessao().IdUsuarioNome);
    }
    pcManutencao->addTab(tsLancamento, QStringLiteral("Lançamento"));

    auto* tsExames = new QWidget;
    tsExames->setObjectName(QStringLiteral("tsExames"));
    auto* ev = new QVBoxLayout(tsExames);
    dbgExames = grade(6,
        { QStringLiteral("Procedimento"), QStringLiteral("Descrição"), QStringLiteral("Moeda"),
            QStringLiteral("Valor (R$)"), QStringLiteral("Médico"), QStringLiteral("Nome do Médico") },
        "dbgExames");
    dbgExames->setColumnWidth(cCodigo, 100);
    dbgExames->setColumnWidth(cMoeda, 55);
    dbgExames->setColumnWidth(cValor, 90);
    dbgExames->setColumnWidth(cMedico, 70);
    dbgExames->setColumnWidth(cNomeMedico, 220);
    zk::grid::growColumn(dbgExames, cDescricao);
    ev->addWidget(dbgExames, 1);
    auto* eb = new QHBoxLayout;
    QPushButton* bbIncluiExame = botao(QStringLiteral("Inclui"), "bbIncluiExame", tsExames);
    QPushButton* bbEliminaExame = botao(QStringLiteral("Elimina"), "bbEliminaExame", tsExames);
    QPushButton* bbMedico = botao(QStringLiteral("Médico..."), "bbMedico", tsExames);
    eb->addWidget(bbIncluiExame);
    eb->addWidget(bbEliminaExame);
    eb->addWidget(bbMedico);
    eb->addStretch();
    ev->addLayout(eb);
    pcManutencao->addTab(tsExames, QStringLiteral("Exames Solicitados"));

    auto* botoes = new QHBoxLayout;
    const std::pair<const char*, const char*> nomes[]
        = { { "&Inclui", "bbInclui" }, { "&Altera", "bbAltera" }, { "&Elimina", "bbElimina" }, { "&Grava", "bbGrava" },
              { "&Cancela", "bbCancela" }, { "C&onvenios", "bbConvenios" } };
    for (const auto& [t, n] : nomes)
        botoes->addWidget(botao(QString::fromUtf8(t), n, tsManutencao));
    botoes->addStretch();
    mv->addLayout(botoes);
    pcPaginas->addTab(tsManutencao, QStringLiteral("Manutenção"));

    auto* bbFecha = botao(QStringLiteral("&Fecha"), "bbFecha", this);
    auto* base = new QHBoxLayout;
    base->addStretch();
    base->addWidget(bbFecha);
    v->addLayout(base);

    // reject is virtual, so this reaches the override below, which refuses to close during an
    // edit.
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // Finds the button by object name, so the names here must equal those given to botao, and the
    // pages must already be in the tab widgets for findChild to reach their buttons.
    const auto liga = [this](const char* nome, void (TfrmConveniosMovimento::*f)()) {
        connect(findChild<QPushButton*>(QString::fromLatin1(nome)), &QPushButton::clicked, this, f);
    };
    liga("bbInclui", &TfrmConveniosMovimento::inclui);
    liga("bbAltera", &TfrmConveniosMovimento::altera);
    liga("bbElimina", &TfrmConveniosMovimento::elimina);
    liga("bbGrava", &TfrmConveniosMovimento::grava);
    liga("bbCancela", &TfrmConveniosMovimento::cancela);
    liga("bbConvenios", &TfrmConveniosMovimento::convenios);
    liga("bbIncluiExame", &TfrmConveniosMovimento::incluiExame);
    liga("bbEliminaExame", &TfrmConveniosMovimento::eliminaExame);
    liga("bbMedico", &TfrmConveniosMovimento::escolheMedico);
    connect(pcPaginas, &QTabWidget::currentChanged, this, &TfrmConveniosMovimento::mudouPagina);
    connect(pcManutencao, &QTabWidget::currentChanged, this, &TfrmConveniosMovimento::mudouSubPagina);
    // The agreement decides whether prices are typed or come from the CH count, so a new choice
    // redraws the exam grid and then rechecks whether the exam page may open.
    connect(cbConvenio, &QComboBox::currentIndexChanged, this, [this] {
        mostraExames();
        atualizaAbaExames();
    });
    connect(edtQtdExames, &QLineEdit::textChanged, this, &TfrmConveniosMovimento::atualizaAbaExames);
    // Carries a price typed in the grid into m_exames. Changes made by mostraExames itself are
    // skipped, as are the other columns, which are not editable.
    connect(dbgExames, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (m_mostrandoExames || i->column() != cValor || i->row() >= m_exames.size())
            return;
        bool ok = false;
        // With the Brazilian locale "1.234,56" becomes 1234.56. Text that is empty or not a number
        // clears the price rather than storing zero.
        const double v = kBr.toDouble(i->text().trimmed(), &ok);
        m_exames[i->row()].valor = ok ? std::optional<double>(v) : std::nullopt;
    });
    NavegacaoTeclas::instala(this);

    Dialogos::protege([this] {
        lCabecalho->setText(A::cabecalho(m_dm.dbTolvane(), m_idPaciente));
        preencheConvenios(0);
        carregaLista();
    });
    // Sets the initial enabling once the data is in place. Until the next line m_mostrando is
    // true, which keeps mudouSubPagina from raising its warnings while the dialog is being built.
    mudaEstado(Estado::Navegando);
    m_mostrando = false;
    resize(1000, 600);
    Geral::CriaFundo(this);
}

// Rebuilds m_linhas and the grid in the same order, so that a grid row is also an index into
// m_linhas. Pointers obtained earlier from linhaAtual are invalid after this call.
void TfrmConveniosMovimento::carregaLista(int idMovimentacao)
{
    m_linhas = A::doPaciente(m_dm.dbTolvane(), m_idPaciente);
    dbgAtendimentos->setRowCount(int(m_linhas.size()));
    // The first row is the fallback, and -1 stands for an empty list. With ids 12, 15 and 18,
    // asking for 15 selects row 1, while an id not in the list selects row 0.
    int atual = m_linhas.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_linhas.size(); ++i) {
        const A::Linha& l = m_linhas[i];
        const auto dir = Qt::AlignRight | Qt::AlignVCenter;
        dbgAtendimentos->setItem(i, 0, celula(l.convenio));
        dbgAtendimentos->setItem(i, 1, celula(QString::number(l.idMovimentacao), false, dir));
        dbgAtendimentos->setItem(i, 2, celula(l.data.toString(QStringLiteral("dd/MM/yyyy")), false, Qt::AlignCenter));
        dbgAtendimentos->setItem(i, 3, celula(l.nrGuia.toString(), false, dir));
        dbgAtendimentos->setItem(i, 4, celula(l.qtdExames.toString(), false, dir));
        if (l.idMovimentacao == idMovimentacao)
            atual = i;
    }
    if (atual >= 0)
        dbgAtendimentos->selectRow(atual);
}

// Returns a pointer into m_linhas, or null when no row is current. It stays usable until
// carregaLista replaces the list.
const A::Linha* TfrmConveniosMovimento::linhaAtual() const
{
    const int r = dbgAtendimentos->currentRow();
    return r >= 0 && r < m_linhas.size() ? &m_linhas[r] : nullptr;
}

// Reads the agreements again and selects the one given. An id that is not found, such as 0, leaves
// the first one selected, and an empty list leaves none.
void TfrmConveniosMovimento::preencheConvenios(int idConvenio)
{
    m_convenios = A::convenios(m_dm.dbTolvane());
    // Refilling would otherwise fire currentIndexChanged several times and redraw the exams
    // against a half-filled list. Callers that need the grid redrawn call mostraExames themselves.
    const QSignalBlocker b(cbConvenio);
    cbConvenio->clear();
    int escolhido = m_convenios.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_convenios.size(); ++i) {
        cbConvenio->addItem(m_convenios[i].nome, m_convenios[i].id);
        if (m_convenios[i].id == idConvenio)
            escolhido = i;
    }
    cbConvenio->setCurrentIndex(escolhido);
}

// Gives 0 when nothing is selected, which incluiExame treats as no agreement.
int TfrmConveniosMovimento::convenioEscolhido() const
{
    return cbConvenio->currentIndex() >= 0 ? cbConvenio->currentData().toInt() : 0;
}

// The combo index doubles as an index into m_convenios because preencheConvenios fills both in one
// loop. No selection counts as not CH.
bool TfrmConveniosMovimento::convenioPorCH() const
{
    const int i = cbConvenio->currentIndex();
    return i >= 0 && i < m_convenios.size() && m_convenios[i].porCH;
}

// The stored attendance, as "Manutenção" shows it.
void TfrmConveniosMovimento::carregaAtual()
{
    // Loading a record brings the entry page to the front, whichever subpage was open before.
    pcManutencao->setCurrentIndex(0);
    const A::Linha* l = linhaAtual();
    // With no attendance selected the form is emptied, exams included, so nothing of an earlier
    // record stays on screen.
    if (!l) {
        preencheConvenios(0);
        edtData->setDate({});
        edtHora->clear();
        edtGuia->clear();
        edtQtdExames->clear();
        cbFaturar->setCurrentIndex(-1);
        m_exames.clear();
        mostraExames();
        return;
    }
    Dialogos::protege([&] {
        const A::Atendimento a = A::carrega(m_dm.dbTolvane(), m_idPaciente, l->idConvenio, l->idMovimentacao);
        // Must come before mostraExames, which asks the selected agreement whether prices are in
        // CH or in Real.
        preencheConvenios(a.idConvenio);
        edtData->setDate(a.data);
        edtHora->setText(a.hora);
        edtGuia->setText(a.nrGuia.toString());
        edtQtdExames->setText(a.qtdExames.toString());
        // A stored value other than 1 or 2 is not found, giving index -1 and therefore an empty
        // choice.
        cbFaturar->setCurrentIndex(cbFaturar->findData(a.faturar));
        m_exames = a.exames;
        mostraExames();
    });
}

// Redraws the whole grid from m_exames, which is the real list; the grid is just its view. Call it
// after a change to the exams, the agreement or the state, because the currency text and the price
// cell's editability depend on them.
void TfrmConveniosMovimento::mostraExames()
{
    const bool ch = convenioPorCH();
    // setItem fires itemChanged too. The flag stops that handler from parsing the formatted text
    // and writing it back over the prices in m_exames.
    m_mostrandoExames = true;
    dbgExames->setRowCount(int(m_exames.size()));
    const auto dir = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < m_exames.size(); ++i) {
        const A::Exame& e = m_exames[i];
        dbgExames->setItem(i, cCodigo, celula(e.codigo));
        dbgExames->setItem(i, cDescricao, celula(e.descricao));
        dbgExames->setItem(i, cMoeda, celula(ch ? QStringLiteral("CH") : QStringLiteral("Real")));
        // Under a CH agreement the price comes from the CH count only.
        dbgExames->setItem(i, cValor,
            celula(e.valor ? Moeda::fromDouble(*e.valor).toTexto() : QString(), m_estado != Estado::Navegando && !ch,
                dir));
        // A doctor id of 0 or less means none was chosen: both doctor cells stay blank and no name
        // is looked up.
        dbgExames->setItem(i, cMedico, celula(e.idMedico > 0 ? QString::number(e.idMedico) : QString(), false, dir));
        dbgExames->setItem(i, cNomeMedico,
            celula(e.idMedico > 0 ? Geral::RetornaNomeMedico(m_dm.dbTolvane(), e.idMedico).trimmed() : QString()));
    }
    m_mostrandoExames = false;
}

// The single place where m_estado changes. Callers switch to the right page beforehand, since
// mudouPagina turns back page changes made outside browsing.
void TfrmConveniosMovimento::mudaEstado(Estado e)
{
    // Assigned first because atualizaAbaExames and mostraExames, called below, read the member
    // rather than the argument.
    m_estado = e;
    const bool navegando = e == Estado::Navegando;
    // The agreement can be chosen only for a new attendance. During a change it is fixed, and
    // doFormulario takes it from the selected row.
    cbConvenio->setEnabled(e == Estado::Incluindo);
    edtData->setReadOnly(navegando);
    // The pages change only while browsing, with the attendance right.
    pcPaginas->setTabEnabled(0, navegando);
    // During an edit this page is the one in use, so it stays enabled; while browsing it depends
    // on the user's right.
    pcPaginas->setTabEnabled(1, !navegando || m_dm.sessao().Direitos.VerifConveniosMov);
    atualizaAbaExames();
    edtGuia->setReadOnly(navegando);
    edtQtdExames->setReadOnly(navegando);
    cbFaturar->setEnabled(!navegando);
    for (const char* n : { "bbInclui", "bbAltera", "bbElimina" })
        findChild<QPushButton*>(QString::fromLatin1(n))->setEnabled(navegando);
    for (const char* n : { "bbGrava", "bbCancela", "bbIncluiExame", "bbEliminaExame", "bbMedico" })
        findChild<QPushButton*>(QString::fromLatin1(n))->setEnabled(!navegando);
    dbgExames->setEnabled(!navegando);
    // Rebuilds the cells so that their edit flags follow the new state: prices open for typing
    // during an edit, unless the agreement works in CH, and close again in browsing.
    mostraExames();
}

// The pages change only while browsing, with the attendance right.
void TfrmConveniosMovimento::mudouPagina(int pagina)
{
    // m_paginaAnterior holds the last page accepted, so a signal for that same page has nothing to
    // do.
    if (pagina == m_paginaAnterior)
        return;
    if (m_estado != Estado::Navegando || !m_dm.sessao().Direitos.VerifConveniosMov) {
        // Going back to the earlier page would emit currentChanged again; the blocker keeps this
        // handler from being re-entered.
        const QSignalBlocker b(pcPaginas);
        pcPaginas->setCurrentIndex(m_paginaAnterior);
        return;
    }
    m_paginaAnterior = pagina;
    // The maintenance page is loaded on arrival, from the row selected in the list at that moment.
    if (pagina == 1)
        carregaAtual();
}

// The exams open once an agreement and the guide's exam count are there.
void TfrmConveniosMovimento::atualizaAbaExames()
{
    // While browsing the exams can be looked at freely. During an edit, an empty count or "0"
    // converts to 0 and keeps the page closed, while "3" opens it as soon as an agreement is
    // selected.
    pcManutencao->setTabEnabled(1,
        m_estado == Estado::Navegando
            || (cbConvenio->currentIndex() >= 0 && edtQtdExames->text().trimmed().toInt() > 0));
}

// Going on to the exams needs an agreement and the guide's exam count; a
// bad date only takes the focus.
void TfrmConveniosMovimento::mudouSubPagina(int pagina)
{
    if (pagina == m_subPaginaAnterior)
        return;
    // Undoes the page change without signalling it again, and puts the focus on the field that is
    // lacking. Callers return straight after it, so m_subPaginaAnterior keeps the page that was
    // valid.
    const auto volta = [&](QWidget* foco) {
        const QSignalBlocker b(pcManutencao);
        pcManutencao->setCurrentIndex(m_subPaginaAnterior);
        foco->setFocus();
    };
    // The conditions apply to moving towards the exams during an edit; returning to the entry page
    // is free, as is browsing.
    if (!m_mostrando && m_estado != Estado::Navegando && pagina == 1) {
        if (cbConvenio->currentIndex() < 0) {
            Dialogos::erro(A::avisoSemConvenio());
            volta(cbConvenio);
            return;
        }
        if (edtQtdExames->text().trimmed().toInt() <= 0) {
            Dialogos::erro(A::avisoSemQtdExames());
            volta(edtQtdExames);
            return;
        }
        // Unlike the two checks above, this one does not turn the page back, so the change is
        // still recorded below.
        if (!edtData->date().isValid()) {
            Dialogos::erro(A::avisoDataInvalida());
            edtData->setFocus();
        }
    }
    m_subPaginaAnterior = pagina;
}

// Prepares a blank attendance in memory; nothing is written until grava. The agreement selected in
// the combo is kept as the starting choice.
void TfrmConveniosMovimento::inclui()
{
    // Has to happen while still browsing, because mudouPagina rejects the change in the other
    // states. It also loads the selected record, which is why the fields are cleared afterwards.
    if (pcPaginas->currentIndex() != 1)
        pcPaginas->setCurrentIndex(1);
    // The system's working date is preferred, with the computer's date as the substitute when it
    // is not valid. The same day fills the form and is kept for the save.
    m_lancamento = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    // A new attendance has no stored state to compare with, so what an earlier altera left behind
    // is dropped.
    m_anterior = {};
    m_carregado.clear();
    edtHora->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    edtData->setDate(m_lancamento);
    edtGuia->clear();
    edtQtdExames->clear();
    cbFaturar->setCurrentIndex(-1);
    // Cleared before mudaEstado, whose redraw then shows an empty grid.
    m_exames.clear();
    pcManutencao->setCurrentIndex(0);
    mudaEstado(Estado::Incluindo);
    cbConvenio->setFocus();
}

// Opens the selected attendance for changes and keeps a picture of its stored state in m_anterior
// and m_carregado, which grava passes to the save.
void TfrmConveniosMovimento::altera()
{
    const A::Linha* l = linhaAtual();
    if (!l) {
        Dialogos::erro(QStringLiteral("Arquivo vazio. Alteração Impossível"));
        return;
    }
    if (pcPaginas->currentIndex() != 1)
        pcPaginas->setCurrentIndex(1);
    // The stored state the save checks is read before the form is filled: a
    // change saved at another desk in between is refused, never undone.
    zk::data::LoadedList gravados;
    Dialogos::protege([&] {
        m_carregado = A::carregado(m_dm.dbTolvane(), m_idPaciente, l->idConvenio, l->idMovimentacao);
        gravados = A::examesGravados(m_dm.dbTolvane(), m_idPaciente, l->idConvenio, l->idMovimentacao);
    });
    // Called outright because changing the page above loads the record only when the page really
    // changes, and in that case before the stored state was read.
    carregaAtual();
    m_lancamento = l->data;
    m_anterior.nomePaciente = Geral::RetornaNomePaciente(m_dm.dbTolvane(), m_idPaciente).trimmed();
    m_anterior.idConvenio = l->idConvenio;
    m_anterior.data = l->data;
    m_anterior.nrGuia = l->nrGuia;
    m_anterior.qtdExames = l->qtdExames;
    // Copied right after loading, while m_exames still equals what was stored; later edits touch
    // m_exames and leave this copy alone.
    m_anterior.exames = m_exames;
    m_anterior.gravados = std::move(gravados);
    mudaEstado(Estado::Editando);
    edtData->setFocus();
}

// Collects the form into one value without checking it. Validation is left to the save, which
// reports the field at fault through ValidationError.
A::Atendimento TfrmConveniosMovimento::doFormulario() const
{
    A::Atendimento a;
    a.idPaciente = m_idPaciente;
    // An attendance being changed keeps the agreement and number of its row. The row cannot move
    // meanwhile, because the list page is disabled during an edit.
    a.idConvenio = m_estado == Estado::Editando && linhaAtual() ? linhaAtual()->idConvenio : convenioEscolhido();
    if (m_estado == Estado::Editando && linhaAtual())
        a.idMovimentacao = linhaAtual()->idMovimentacao;
    a.data = edtData->date();
    a.hora = edtHora->text();
    a.nrGuia = edtGuia->text().trimmed();
    a.qtdExames = edtQtdExames->text().trimmed();
    // No billing choice is sent as 0, distinct from the two values the combo offers.
    a.faturar = cbFaturar->currentIndex() >= 0 ? cbFaturar->currentData().toInt() : 0;
    a.exames = m_exames;
    return a;
}

// Takes the user to the field named in a validation error. Names outside the four listed here lead
// to the exam page.
void TfrmConveniosMovimento::focaCampo(const QString& campo)
{
    QWidget* w = nullptr;
    if (campo == u"ID_CONVENIO")
        w = cbConvenio;
    else if (campo == u"DATA_MOVIMENTO")
        w = edtData;
    else if (campo == u"QTD_EXAMES")
        w = edtQtdExames;
    else if (campo == u"FATURAR")
        w = cbFaturar;
    if (w) {
        // The page comes first, as a field on a hidden page could not show the focus.
        pcManutencao->setCurrentIndex(0);
        w->setFocus();
    } else {
        pcManutencao->setCurrentIndex(1);
    }
}

// Sends the form and the state remembered by inclui or altera to the save. On an error it returns
// with the edit still open and the typed data intact, so the user can correct it and try again.
void TfrmConveniosMovimento::grava()
{
    if (m_estado == Estado::Navegando)
        return;
    const A::Atendimento a = doFormulario();
    int id = 0;
    try {
        const Sessao& s = m_dm.sessao();
        // m_estado tells the save whether to insert or change. m_lancamento goes along with the
        // right to alter the date, and the returned id identifies the saved attendance.
        id = A::salva(m_dm.dbTolvane(), a, m_estado == Estado::Incluindo, m_anterior, s.IdUsuarioSel, m_lancamento,
            s.Direitos.Verif_AlterarDataConvenio, m_carregado);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        focaCampo(e.field());
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return;
    }
    // Reached only after a successful save. The state changes first, then the list is read again
    // with the saved row selected, so a new attendance becomes the current one.
    mudaEstado(Estado::Navegando);
    Dialogos::protege([&] { carregaLista(id); });
    // For a new attendance the form carried no number yet; the copy receives the one the save
    // returned before it goes to printing.
    A::Atendimento salvo = a;
    salvo.idMovimentacao = id;
    imprime(salvo);
}

// Asks which documents to print and previews the ones chosen. The attendance is already saved by
// then, so cancelling here affects nothing but the printing.
void TfrmConveniosMovimento::imprime(const A::Atendimento& a)
{
    TfrmConveniosImpressao d(m_dm.sessao().Direitos.Verif_EmissaoRecibo, this);
    if (d.exec() != QDialog::Accepted)
        return;
    Dialogos::protege([&] {
        zk::data::Connection& c = m_dm.dbTolvane();
        const Sessao& s = m_dm.sessao();
        const ImpressaoConvenios::Timbre t = ImpressaoConvenios::timbre(c, s.IdEmpresaSel, s.IdUsuarioSel);
        const QDateTime agora = QDateTime::currentDateTime();
        // Follows the same date rule as inclui: the working date if valid, otherwise the
        // computer's.
        const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : agora.date();
        if (d.cbProtocolo->isChecked())
            zk::report::showPreview(ImpressaoConvenios::protocolo(c, a, t, s.IdUsuarioNome, hoje),
                QStringLiteral("Protocolo do Atendimento"));
        if (d.cbAudiometria->isChecked())
            zk::report::showPreview(ImpressaoConvenios::fichaAudiometrica(c, a.idPaciente, t, agora),
                QStringLiteral("Avaliação Audiométrica Ocupacional"));
        if (d.cbEletro->isChecked())
            zk::report::showPreview(ImpressaoConvenios::fichaEletroencefalograma(c, a.idPaciente, t, a.data, agora),
                QStringLiteral("Ficha de Eletroencefalograma"));
    });
}

void TfrmConveniosMovimento::cancela()
{
    if (m_estado == Estado::Navegando)
        return;
    // Comes before the reload so that mostraExames builds the price cells read-only. After an
    // abandoned inclusion the reload shows the row that was selected in the list.
    mudaEstado(Estado::Navegando);
    // The exams shown go back to what is stored.
    carregaAtual();
}

// Deleting asks, as every delete does, and takes the exams with it.
void TfrmConveniosMovimento::elimina()
{
    // The right is checked before the selection and the question, so a user without it is never
    // asked to confirm.
    if (!m_dm.sessao().Direitos.Verif_Convenio_Elimina) {
        Dialogos::erro(QStringLiteral("Acesso Negado. Rotina não autorizada."));
        return;
    }
    const A::Linha* l = linhaAtual();
    if (!l) {
        Dialogos::erro(QStringLiteral("Arquivo vazio"));
        return;
    }
    if (!confirmaEliminacao())
        return;
    // The three keys are copied out of the row, because carregaLista replaces m_linhas and with it
    // the object l points to.
    A::Atendimento a;
    a.idPaciente = m_idPaciente;
    a.idConvenio = l->idConvenio;
    a.idMovimentacao = l->idMovimentacao;
    Dialogos::protege([&] {
        A::elimina(m_dm.dbTolvane(), a, m_dm.sessao().IdUsuarioSel, true);
        carregaLista();
        // With the maintenance page in front no page change occurs to trigger a load, so the newly
        // selected row is loaded here, or the form is emptied if the list ran out.
        if (pcPaginas->currentIndex() == 1)
            carregaAtual();
    });
}

// Opens the agreement register, also in the middle of an edit, since mudaEstado leaves its button
// alone.
void TfrmConveniosMovimento::convenios()
{
    if (!m_dm.sessao().Direitos.VerifConvenios) {
        Dialogos::erro(QStringLiteral("Acesso negado"));
        return;
    }
    const int atual = convenioEscolhido();
    Telas::abre(Chaves::ConvenioCad.texto(), this);
    Dialogos::protege([&] {
        // The register may have changed names or the CH setting. The earlier choice is selected
        // again, and the grid is redrawn by hand because preencheConvenios blocks the combo's
        // signal.
        preencheConvenios(atual);
        mostraExames();
    });
}

// Adds a procedure picked from the table to m_exames. An agreement is needed first, as it is one
// of the inputs from which exameDoProcedimento prepares the exam.
void TfrmConveniosMovimento::incluiExame()
{
    if (m_estado == Estado::Navegando)
        return;
    const int idConvenio = convenioEscolhido();
    if (idConvenio <= 0) {
        Dialogos::erro(QStringLiteral("Nome do Convenio inexistente"));
        pcManutencao->setCurrentIndex(0);
        cbConvenio->setFocus();
        return;
    }
    const auto p = Telas::abre(Chaves::AMB92Sel, this);
    // Closing the picker without a valid choice leaves the list as it was.
    if (!p || p->id < 1)
        return;
    Dialogos::protege([&] {
        const A::ExameNovo n = A::exameDoProcedimento(m_dm.dbTolvane(), idConvenio, p->id, p->valorCH);
        m_exames.append(n.exame);
        mostraExames();
        // The new exam is the last row, so with three exams the cursor goes to row 2, on the
        // price, ready for typing where that is allowed.
        dbgExames->setCurrentCell(int(m_exames.size()) - 1, cValor);
        // A missing price is just a warning: the exam stays in the list. Under CH the message is
        // skipped, because the price is not typed there.
        if (!n.porCH && !n.exame.valor)
            Dialogos::erro(A::avisoSemPreco());
    });
}

// The exam leaves the list in memory; "Grava" writes and audits the change.
void TfrmConveniosMovimento::eliminaExame()
{
    if (m_estado == Estado::Navegando)
        return;
    // Removing one exam takes the same right as deleting the whole attendance.
    if (!m_dm.sessao().Direitos.Verif_Convenio_Elimina) {
        Dialogos::erro(QStringLiteral("Acesso Negado. Rotina não autorizada."));
        return;
    }
    // The row is also the index into m_exames. It is -1 when no cell is current, which the next
    // test catches.
    const int r = dbgExames->currentRow();
    if (m_exames.isEmpty() || r < 0 || r >= m_exames.size()) {
        Dialogos::erro(QStringLiteral("Arquivo vazio."));
        return;
    }
    if (!confirmaEliminacao())
        return;
    m_exames.removeAt(r);
    mostraExames();
}

// Assigns a doctor to the current exam, in memory, during an edit. Without a current row it does
// nothing and gives no message.
void TfrmConveniosMovimento::escolheMedico()
{
    const int r = dbgExames->currentRow();
    if (m_estado == Estado::Navegando || r < 0 || r >= m_exames.size())
        return;
    const auto p = RegistryScreen::escolhe(Chaves::Profissionais, this);
    if (!p || p->id < 1)
        return;
    // Only the id is kept here; mostraExames looks up the name when it redraws the row.
    m_exames[r].idMedico = p->id;
    mostraExames();
    dbgExames->setCurrentCell(r, cMedico);
}

// Closing passes through here for the "Fecha" button and, as QDialog does, for Esc too. An open
// edit has to be saved or cancelled first.
void TfrmConveniosMovimento::reject()
{
    if (m_estado != Estado::Navegando) {
        Dialogos::erro(QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
        pcManutencao->setCurrentIndex(0);
        cbConvenio->setFocus();
        return;
    }
    QDialog::reject();
}

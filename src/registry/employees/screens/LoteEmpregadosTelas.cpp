/*
 * Dialogs that let the user pick employees and then delete, dismiss or refile them in one go, with
 * the database work left to the functions of LoteEmpregados. Rows come from a query, go into a
 * table by way of preenche(), and are read back by row number, so the table and the list behind it
 * must be filled together. In the two batch screens the marked rows pass through a confirmation
 * dialog and then a notice, whose callback runs the operation. The folder adjustment chains its
 * own dialogs and hands the chosen number back through PastaAProcessar. The batch operations are
 * caught as zk::Error and turned into a message, while most lookups run inside Dialogos::protege.
 */
#include "registry/employees/screens/LoteEmpregadosTelas.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralSistema.h"
#include "core/ListaClientes.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "platform/grid/DateEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace L = LoteEmpregados;
using Dialogos::Botao;
using Dialogos::Icone;

namespace {

const QString kErroLote = QStringLiteral("Ocorreram erros. Consulte o administrador do sistema");


// Closing by this button ends the dialog with Rejected, so callers that compare exec() with
// Accepted treat it as a cancellation.
QPushButton* botaoFecha(QDialog* d, QBoxLayout* l)
{
    QPushButton* b = botaoBarra(d, l, "bbFecha", QStringLiteral("Fechar"));
    b->setToolTip(QStringLiteral("Fecha"));
    QObject::connect(b, &QPushButton::clicked, d, &QDialog::reject);
    return b;
}

// A read-only grid of employees: the given columns of each row.
enum Coluna { Codigo, Nome, Funcao, Setor, Cliente, Pasta };

// A non-empty marca adds a leading column for the check boxes. preenche() must then be called with
// marcavel true and the same column list, or the cells land one column off. Four columns plus
// "Eliminar" give a table of five.
QTableWidget* grade(QWidget* pai, const char* nome, const QList<Coluna>& colunas, const QString& marca = {})
{
    auto* g = new QTableWidget(pai);
    g->setObjectName(QString::fromLatin1(nome));
    QStringList titulos;
    if (!marca.isEmpty())
        titulos << marca;
    // The enumerator is used as an index into this list, so the titles must stay in the order of
    // Coluna: Setor is 3 and picks the fourth title. A new column needs its title here and its
    // case in preenche().
    for (Coluna c : colunas)
        titulos << QStringList { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Função"),
            QStringLiteral("Setor"), QStringLiteral("Cliente"), QStringLiteral("Nº Pasta") }[c];
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    // Room for about twelve rows of the default height, whatever the number of employees.
    g->setMinimumHeight(g->verticalHeader()->defaultSectionSize() * 12);
    g->setMinimumWidth(640);
    return g;
}

// Writes linhas[r] into table row r and leaves sorting off; the marcados() methods depend on that
// match. Items of an earlier call are replaced, so marks made before are lost.
void preenche(QTableWidget* g, const QList<L::Linha>& linhas, const QList<Coluna>& colunas, bool marcavel)
{
    g->setRowCount(int(linhas.size()));
    // With a mark column the data starts one further right: Codigo, first in the list, goes to
    // column 1 instead of 0.
    const int desloca = marcavel ? 1 : 0;
    for (int r = 0; r < linhas.size(); ++r) {
        const L::Linha& l = linhas[r];
        if (marcavel) {
            auto* m = new QTableWidgetItem;
            // The check box can be toggled although the grid has no edit triggers, since Qt asks
            // only for the checkable and enabled flags. The text cells below lack the checkable
            // flag.
            m->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m->setCheckState(Qt::Unchecked);
            g->setItem(r, 0, m);
        }
        for (int i = 0; i < colunas.size(); ++i) {
            QString t;
            switch (colunas[i]) {
            case Codigo:
                t = QString::number(l.codigo);
                break;
            case Nome:
                t = l.nome;
                break;
            case Funcao:
                t = l.funcao;
                break;
            case Setor:
                t = l.setor;
                break;
            case Cliente:
                t = l.cliente;
                break;
            case Pasta:
                t = QString::number(l.pasta);
                break;
            }
            // The table takes ownership of its items, so nothing here deletes them.
            auto* it = new QTableWidgetItem(t);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            g->setItem(r, i + desloca, it);
        }
    }
    // Has to come before the widths are added up below, which would otherwise measure the columns
    // of the previous content.
    g->resizeColumnsToContents();
    // As wide as its columns, within the screen.
    int largura = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < g->columnCount(); ++i)
        largura += g->columnWidth(i);
    // Columns adding up to 500 still give 640, 900 stays 900, and 1600 is cut to 1300, leaving the
    // rest to the horizontal scroll bar.
    g->setMinimumWidth(qBound(640, largura, 1300));
}

// Order and repeated codes are kept; distintos() is the one that counts each code once.
QList<int> codigos(const QList<L::Linha>& linhas)
{
    QList<int> r;
    for (const L::Linha& l : linhas)
        r << l.codigo;
    return r;
}

// The number shown in the questions counts employees, not rows. Sorting comes first because
// std::unique drops only neighbouring repeats: 7, 3, 7 becomes 3, 7, 7 and counts as 2.
int distintos(const QList<L::Linha>& linhas)
{
    QList<int> c = codigos(linhas);
    std::sort(c.begin(), c.end());
    return int(std::unique(c.begin(), c.end()) - c.begin());
}

// Built anew for each elimination, so that agora is the time of that run. The client in it is the
// one selected in dm, even when the operation itself is given another client's id, as
// TfrmAjustesEliminaSemFicha can do.
Empregados::Contexto contextoEliminacao(TDMBase& dm)
{
    Empregados::Contexto ctx;
    ctx.idClienteSel = dm.cliente().id();
    ctx.idEmpresa = dm.sessao().IdEmpresaSel;
    ctx.idUsuario = dm.sessao().IdUsuarioSel;
    ctx.ip = Geral::GetLocalIP();
    ctx.agora = QDateTime::currentDateTime();
    return ctx;
}

// When the lookup fails the name stays empty, and the label that uses it shows just its prefix.
QString nomeCliente(TDMBase& dm)
{
    QString n;
    Dialogos::protege([&] { n = Geral::RetornaRazaoCliente(dm.dbTolvane(), dm.cliente().id()).texto().trimmed(); });
    return n;
}

} // namespace

// Confirmation and warning ------------------------------------------------------

TfrmLoteConfirmacao::TfrmLoteConfirmacao(
    const QString& titulo, const QString& legenda, const QList<L::Linha>& linhas, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(titulo);
    auto* v = new QVBoxLayout(this);
    auto* l = new QLabel(legenda, this);
    l->setObjectName(QStringLiteral("lLegenda"));
    v->addWidget(l);
    // The leading :: is needed because the member grade hides the function of the same name inside
    // the class.
    grade = ::grade(this, "dbgSelecao", { Codigo, Nome, Funcao, Setor });
    // The rows are listed without check boxes: the choice was made on the screen before, and here
    // it can only be accepted or refused as a whole.
    preenche(grade, linhas, { Codigo, Nome, Funcao, Setor }, false);
    v->addWidget(grade, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    bbConfirma = botaoBarra(this, b, "bbConfirma", QStringLiteral("C&onfirma"));
    // Enter accepts the list; nothing has been changed at that point, as the notice and a further
    // question still follow.
    bbConfirma->setDefault(true);
    botaoFecha(this, b);
    v->addLayout(b);
    connect(bbConfirma, &QPushButton::clicked, this, &QDialog::accept);
    Geral::CriaFundo(this);
}

// The result of avanca decides whether the notice closes: true accepts it, false leaves it open so
// that the user can press the button again. True therefore means "finished here", not "the
// operation succeeded".
TfrmLoteAviso::TfrmLoteAviso(const QStringList& linhas, std::function<bool()> avanca, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Atenção"));
    auto* v = new QVBoxLayout(this);
    lAviso = new QLabel(linhas.join(QLatin1Char('\n')), this);
    lAviso->setObjectName(QStringLiteral("lAviso"));
    v->addWidget(lAviso);
    auto* b = new QHBoxLayout;
    b->addStretch();
    bbAvancar = botaoBarra(this, b, "bbAvancar", QStringLiteral("&Avançar"));
    bbAvancar->setDefault(true);
    botaoFecha(this, b);
    v->addLayout(b);
    // The lambda keeps its own copy of avanca, which lives as long as the connection. It must hold
    // a callable, since calling an empty std::function throws.
    connect(bbAvancar, &QPushButton::clicked, this, [this, avanca] {
        if (avanca())
            accept();
    });
    Geral::CriaFundo(this);
}

// Adds only the wording and the object name; the behaviour is that of the base dialog, as in the
// other three dialogs of this group.
TfrmEmpregadosCadDelLoteSel::TfrmEmpregadosCadDelLoteSel(const QList<L::Linha>& linhas, QWidget* parent)
    : TfrmLoteConfirmacao(QStringLiteral("Eliminação de Empregados em Lote - Confirmação"),
        QStringLiteral("Será(ão) eliminado(s) o(s) empregado(s) abaixo relacionado(s)"), linhas, parent)
{
    setObjectName(QStringLiteral("frmEmpregadosCadDelLoteSel"));
}

TfrmEmpregadosCadDelLoteMens::TfrmEmpregadosCadDelLoteMens(std::function<bool()> avanca, QWidget* parent)
    : TfrmLoteAviso({ QStringLiteral("Você está eliminando um lote de empregados de acordo com a seleção"),
                        QStringLiteral("efetuada."), QString(),
                        QStringLiteral("Tenha certeza deste processamento pois você não poderá mais recuperar"),
                        QStringLiteral("estas informações."), QString(),
                        QStringLiteral("Isto implicará na eliminação de toda a movimentação dos empregados"),
                        QStringLiteral("selecionados para a eliminação, ou seja, agendamentos, fichas médicas,"),
                        QStringLiteral("ppras, etc.") },
        std::move(avanca), parent)
{
    setObjectName(QStringLiteral("frmEmpregadosCadDelLoteMens"));
}

TfrmEmpregadosCadDemLoteSel::TfrmEmpregadosCadDemLoteSel(const QList<L::Linha>& linhas, QWidget* parent)
    : TfrmLoteConfirmacao(QStringLiteral("Demissão de Empregados em Lote - Confirmação"),
        QStringLiteral("Será(ão) demitido(s), sem ficha médica,  o(s) empregado(s) abaixo relacionado(s)."), linhas,
        parent)
{
    setObjectName(QStringLiteral("frmEmpregadosCadDemLoteSel"));
}

TfrmEmpregadosCadDemLoteMens::TfrmEmpregadosCadDemLoteMens(std::function<bool()> avanca, QWidget* parent)
    : TfrmLoteAviso(
        { QStringLiteral("Você está demitindo um lote de empregados SEM FICHA MÉDICA."), QString(),
            QStringLiteral("A demissão do empregado sem exame médico requer uma atenção maior já"),
            QStringLiteral("que dessa forma ele não esteve na empresa fazendo o"), QStringLiteral("EXAME DEMISSIONAL."),
            QString(), QStringLiteral("A responsabilidade é única e exclusiva do usuário."), QString(),
            QStringLiteral("Portanto, esteja atento a esta operação e certifique-se que esta é a melhor"),
            QStringLiteral("decisão a ser tomada."), QString(),
            QStringLiteral("Observe que você não poderá alterar a ficha médica na tela de demitidos,"),
            QStringLiteral("pois obviamente esta não existe.") },
        std::move(avanca), parent)
{
    setObjectName(QStringLiteral("frmEmpregadosCadDemLoteMens"));
}

// The batch lists ------------------------------------------------------------------

ListaLote::ListaLote(TDMBase& dm, const QString& titulo, const QString& coluna, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setWindowTitle(titulo);
    auto* v = new QVBoxLayout(this);
    pCliente = new QLabel(QStringLiteral("Cliente: ") + nomeCliente(dm), this);
    pCliente->setObjectName(QStringLiteral("pCliente"));
    v->addWidget(pCliente);
    // An empty area above the grid that the derived screens fill with their filter or search
    // field. The base loads no rows: the derived constructors do so once their own widgets exist.
    topo = new QVBoxLayout;
    v->addLayout(topo);
    grade = ::grade(this, "dbgManut", { Codigo, Nome, Funcao, Setor }, coluna);
    v->addWidget(grade, 1);
    botoes = new QHBoxLayout;
    botoes->addStretch();
    // Not connected here. Each derived screen connects it to its own confirma().
    bbConfirma = botaoBarra(this, botoes, "bbConfirma", QStringLiteral("&Confirma"));
    botaoFecha(this, botoes);
    v->addLayout(botoes);
}

// Replaces the list and the table in one step. Changing just one of them would make marcados()
// return employees other than those ticked on the screen, and these are the ones deleted or
// dismissed.
void ListaLote::mostra(const QList<L::Linha>& linhas)
{
    m_linhas = linhas;
    preenche(grade, linhas, { Codigo, Nome, Funcao, Setor }, true);
}

// Reads the check boxes at the time of the call and returns copies of the matching rows, in screen
// order. The null test covers a row that has no item in the mark column.
QList<L::Linha> ListaLote::marcados() const
{
    QList<L::Linha> r;
    for (int i = 0; i < m_linhas.size(); ++i)
        if (grade->item(i, 0) && grade->item(i, 0)->checkState() == Qt::Checked)
            r << m_linhas[i];
    return r;
}

// A row number outside the table yields no item and is ignored.
void ListaLote::marca(int linha, bool marcado)
{
    if (auto* it = grade->item(linha, 0))
        it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void ListaLote::marcaTodos(bool marcado)
{
    for (int i = 0; i < grade->rowCount(); ++i)
        marca(i, marcado);
}

// Batch deletion ---------------------------------------------------------------------

TfrmEmpregadosCadDelLote::TfrmEmpregadosCadDelLote(TDMBase& dm, QWidget* parent)
    : ListaLote(dm, QStringLiteral("Eliminação em Lote"), QStringLiteral("Eliminar"), parent)
{
    setObjectName(QStringLiteral("frmEmpregadosCadDelLote"));
    auto* filtro = new QGroupBox(QStringLiteral("Filtro pela Data do Exame Clínico (Ocupacional)"), this);
    auto* h = new QHBoxLayout(filtro);
    auto* l1 = new QLabel(QStringLiteral("Data Inicial"), filtro);
    edtDataInicial = new zk::grid::DateEdit(filtro);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    l1->setBuddy(edtDataInicial);
    auto* l2 = new QLabel(QStringLiteral("Data Final"), filtro);
    edtDataFinal = new zk::grid::DateEdit(filtro);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    l2->setBuddy(edtDataFinal);
    h->addWidget(l1);
    h->addWidget(edtDataInicial);
    h->addWidget(l2);
    h->addWidget(edtDataFinal);
    h->addStretch();
    topo->addWidget(filtro);
    lFiltro = new QLabel(this);
    lFiltro->setObjectName(QStringLiteral("lFiltro"));
    topo->addWidget(lFiltro);
    cgSelecionaTodos = new QCheckBox(QStringLiteral("Seleciona Todos"), this);
    cgSelecionaTodos->setObjectName(QStringLiteral("cgSelecionaTodos"));
    // Position 0 puts the box before the stretch added by the base, at the left edge, away from
    // the buttons.
    botoes->insertWidget(0, cgSelecionaTodos);
    connect(cgSelecionaTodos, &QCheckBox::toggled, this, &ListaLote::marcaTodos);
    // The filter is evaluated again at each change of text, including half-typed dates, which
    // filtra() has to tolerate.
    connect(edtDataInicial, &QLineEdit::textChanged, this, &TfrmEmpregadosCadDelLote::filtra);
    connect(edtDataFinal, &QLineEdit::textChanged, this, &TfrmEmpregadosCadDelLote::filtra);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEmpregadosCadDelLote::confirma);
    processaRegistros();
    // Also gives lFiltro its first text, which is empty until then.
    filtra();
    Geral::CriaFundo(this);
}

// Loads the active employees of the selected client. If the query fails, l stays empty and the
// grid is emptied rather than left with old rows.
void TfrmEmpregadosCadDelLote::processaRegistros()
{
    Geral::Aguarde(QStringLiteral("Processando..."));
    QList<L::Linha> l;
    Dialogos::protege([&] { l = L::ativos(m_dm.dbTolvane(), m_dm.cliente().id()); });
    Geral::Aguarde(QString());
    mostra(l);
    // The new rows come unmarked, so the box has to be cleared to match. Blocking its signal
    // spares a pass of marcaTodos() over rows that are already clear.
    const QSignalBlocker b(cgSelecionaTodos);
    cgSelecionaTodos->setChecked(false);
}

// Three cases: two valid dates query the employees examined between them; two blank fields load
// all active ones; anything else, such as one date filled and the other blank, changes just the
// label. In that last case the rows and marks on screen stay as they were.
void TfrmEmpregadosCadDelLote::filtra()
{
    const bool vazias = edtDataInicial->isBlank() && edtDataFinal->isBlank();
    const QDate de = edtDataInicial->date(), ate = edtDataFinal->date();
    if (de.isValid() && ate.isValid()) {
        lFiltro->setText(QStringLiteral("FILTRO (Empregados que realizaram exames entre =>"));
        QList<L::Linha> l;
        Dialogos::protege([&] { l = L::examinadosEntre(m_dm.dbTolvane(), m_dm.cliente().id(), de, ate); });
        mostra(l);
        const QSignalBlocker b(cgSelecionaTodos);
        cgSelecionaTodos->setChecked(false);
    } else if (vazias) {
        lFiltro->setText(QStringLiteral("SEM FILTRO (Todos os empregados cadastros no cliente em referencia)"));
        processaRegistros();
    } else {
        lFiltro->setText(QStringLiteral("Filtro sendo criado => "));
    }
}

// The dialogs are modal children of this screen, so the marks cannot be changed by the user
// between the confirmation list and elimina(), which reads them again.
void TfrmEmpregadosCadDelLote::confirma()
{
    const QList<L::Linha> m = marcados();
    if (m.isEmpty()) {
        Dialogos::erro(QStringLiteral("Você deve selecionar pelo menos um empregado."));
        return;
    }
    TfrmEmpregadosCadDelLoteSel sel(m, this);
    if (sel.exec() == QDialog::Accepted) {
        TfrmEmpregadosCadDelLoteMens aviso([this] { return elimina(); }, this);
        // The result is not used, since the list is reloaded in either case.
        aviso.exec();
    }
    // Whatever was answered, the list starts again without a filter.
    {
        // Without the blockers, clearing the first field while the second still holds a date would
        // run filtra() on a half-empty pair. They end with this block, and the single call after
        // it sees both fields cleared.
        const QSignalBlocker a(edtDataInicial), b(edtDataFinal);
        edtDataInicial->clear();
        edtDataFinal->clear();
    }
    filtra();
}

// Runs from the button of the notice. Only a failed preview returns false and keeps the notice
// open; a refusal, an error during the deletion and a success all return true and close it.
bool TfrmEmpregadosCadDelLote::elimina()
{
    const QList<L::Linha> m = marcados();
    auto& c = m_dm.dbTolvane();
    // Gathered before the question, because perguntaLote() builds its text from this preview and
    // the count of distinct employees.
    Empregados::Previa p;
    if (!Dialogos::protege([&] { p = L::previaLote(c, codigos(m)); }))
        return false;
    // "Não" is the preselected button, so a hasty Enter deletes nothing.
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), L::perguntaLote(distintos(m), p), Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return true;
    // Taken after the answer, so that the time in it is not that at which the question was opened.
    const Empregados::Contexto ctx = contextoEliminacao(m_dm);
    Geral::Aguarde(QStringLiteral("Eliminado Seleção..."));
    try {
        Geral::Aguarde(QStringLiteral("Eliminando registros..."));
        // The p of this lambda is the progress value and hides the preview of the same name.
        L::EliminaEmLote(c, codigos(m), ctx, [](int p) { Geral::AguardeProgresso(p); });
    } catch (const zk::Error&) {
        // The call after the try block is not reached from here, so it is repeated, and before the
        // message box opens.
        Geral::Aguarde(QString());
        Dialogos::erro(kErroLote);
        return true;
    }
    Geral::Aguarde(QString());
    return true;
}

// Batch dismissal --------------------------------------------------------------------

TfrmEmpregadosCadDemLote::TfrmEmpregadosCadDemLote(TDMBase& dm, QWidget* parent)
    : ListaLote(dm, QStringLiteral("Demissão em Lote (Sem ficha médica)"), QStringLiteral("Demitir"), parent)
{
    setObjectName(QStringLiteral("frmEmpregadosCadDemLote"));
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(QStringLiteral("Procurar:"), this);
    mePesquisa = new QLineEdit(this);
    mePesquisa->setObjectName(QStringLiteral("mePesquisa"));
    l->setBuddy(mePesquisa);
    h->addWidget(l);
    h->addWidget(mePesquisa, 1);
    topo->addLayout(h);
    // Moves to the first row whose name matches what has been typed so far. With no match, or with
    // the field emptied, the current row stays; marks are not touched.
    connect(mePesquisa, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            return;
        for (int i = 0; i < linhas().size(); ++i)
            if (Empregados::comecaSemAcento(linhas()[i].nome, t)) {
                // Column 0 holds the check box, so the cell chosen is that of the code. The index
                // i serves both the list and the table, which mostra() keeps in step.
                grade->setCurrentCell(i, 1);
                grade->scrollToItem(grade->item(i, 1));
                return;
            }
    });
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmEmpregadosCadDemLote::confirma);
    processaRegistros();
    Geral::CriaFundo(this);
}

// Same query as in the deletion screen, without a filter or a box to mark all. A failed query
// leaves the grid empty.
void TfrmEmpregadosCadDemLote::processaRegistros()
{
    Geral::Aguarde(QStringLiteral("Processando empregados..."));
    QList<L::Linha> l;
    Dialogos::protege([&] { l = L::ativos(m_dm.dbTolvane(), m_dm.cliente().id()); });
    Geral::Aguarde(QString());
    mostra(l);
}

void TfrmEmpregadosCadDemLote::confirma()
{
    TfrmEmpregadosCadDemLoteSel sel(marcados(), this);
    if (sel.exec() != QDialog::Accepted)
        return;
    // demite() returns true for a refusal as well as for a success, so this flag is what tells
    // them apart. It is reset here because the screen stays open when the user refuses, and
    // confirma() can run again.
    m_demitir = false;
    TfrmEmpregadosCadDemLoteMens aviso([this] { return demite(); }, this);
    aviso.exec();
    // A "Sim" closes the whole screen with Accepted; a refusal leaves it open with its marks.
    if (m_demitir) {
        processaRegistros();
        accept();
    }
}

// Returns false only when the dismissal throws, which keeps the notice open for another try.
// Refusing returns true and closes the notice, with m_demitir left as it was.
bool TfrmEmpregadosCadDemLote::demite()
{
    const QList<L::Linha> m = marcados();
    const int n = distintos(m);
    if (Dialogos::pergunta(QStringLiteral("Confirmação"),
            QStringLiteral("Confirma a demissão de todos os empregados selecionados?\n\nSerá(ão) demitido(s) %1 "
                           "empregado(s).")
                .arg(n),
            Icone::Pergunta, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return true;
    // Set before the work starts, so it records that the user agreed, not that the dismissal went
    // through.
    m_demitir = true;
    Geral::Aguarde(QStringLiteral("Demitindo Seleção..."));
    try {
        L::DemiteEmLote(m_dm.dbTolvane(), m_dm.cliente().id(), codigos(m));
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorrram erros. Consulte o administrador do sistema"));
        return false;
    }
    Geral::Aguarde(QString());
    return true;
}

// Folder adjustment -------------------------------------------------------------------

TfrmAjustaPastasConfirma::TfrmAjustaPastasConfirma(const QList<L::Linha>& linhas, int pasta, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAjustaPastasConfirma"));
    setWindowTitle(QStringLiteral("Ajuste de Pastas - Confirmação"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(
        QStringLiteral("Os empregados selecionados terão suas pastas alteradas para o número abaixo"), this));
    pPasta = new QLabel(QStringLiteral("Nº %1").arg(pasta), this);
    pPasta->setObjectName(QStringLiteral("pPasta"));
    v->addWidget(pPasta);
    Geral::Aguarde(QStringLiteral("Processando empregados selecionados..."));
    // Includes the client and the present folder, because the employees may belong to several
    // clients and the old number can be compared with the new one above.
    grade = ::grade(this, "dbgSelecao", { Nome, Cliente, Setor, Funcao, Pasta });
    preenche(grade, linhas, { Nome, Cliente, Setor, Funcao, Pasta }, false);
    Geral::Aguarde(QString());
    v->addWidget(grade, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    bbConfirma = botaoBarra(this, b, "bbConfirma", QStringLiteral("C&onfirma"));
    bbConfirma->setDefault(true);
    // Both this button and "Fechar" reject, and grava() then closes the folder choice as well.
    QPushButton* cancela = botaoBarra(this, b, "bbCancela", QStringLiteral("&Cancela"));
    botaoFecha(this, b);
    v->addLayout(b);
    connect(bbConfirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

TfrmAjustaPastasProcessa::TfrmAjustaPastasProcessa(TDMBase& dm, const QList<L::Linha>& marcados, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_marcados(marcados)
{
    setObjectName(QStringLiteral("frmAjustaPastasProcessa"));
    setWindowTitle(QStringLiteral("Ajuste de Pastas - Processamento"));
    auto* h = new QHBoxLayout(this);
    h->addWidget(new QLabel(QStringLiteral("Selecione a pasta a processar no painel ao lado"), this));
    auto* v = new QVBoxLayout;
    auto* l = new QLabel(QStringLiteral("Pasta a Processar"), this);
    lbPastas = new QListWidget(this);
    lbPastas->setObjectName(QStringLiteral("lbPastas"));
    l->setBuddy(lbPastas);
    v->addWidget(l);
    v->addWidget(lbPastas, 1);
    auto* b = new QHBoxLayout;
    bbGravar = botaoBarra(this, b, "bbGravar", QStringLiteral("&Gravar pasta"));
    botaoFecha(this, b);
    v->addLayout(b);
    h->addLayout(v);
    connect(bbGravar, &QPushButton::clicked, this, &TfrmAjustaPastasProcessa::grava);
    Geral::CriaFundo(this);
}

// A widget can receive this event more than once. The flag keeps the listing to one run, as it may
// come back with a newly generated folder and a message about it.
void TfrmAjustaPastasProcessa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_listado)
        listaPastas();
}

void TfrmAjustaPastasProcessa::listaPastas()
{
    // Set first because the message boxes below run their own event loop, in which a further show
    // event could otherwise start the listing again.
    m_listado = true;
    QList<L::Chave> chaves;
    // The client id goes along with the code, as the rows can come from different clients.
    for (const L::Linha& l : m_marcados)
        chaves.append({ l.idCliente, l.codigo });
    Geral::Aguarde(QStringLiteral("Listando pastas..."));
    L::Pastas p;
    const bool ok = Dialogos::protege([&] { p = L::pastasParaEscolha(m_dm.dbTolvane(), chaves); });
    Geral::Aguarde(QString());
    lbPastas->clear();
    lbPastas->addItems(p.numeros);
    // Two kinds of failure share one message: the call itself failing, and a result that reports
    // falhou. In the second case the numbers received are still listed.
    if (!ok || p.falhou)
        Dialogos::erro(L::kPastaNaoGerada);
    else if (p.gerada > 0)
        Dialogos::mensagem(QStringLiteral("Atenção"), L::mensagemPastaGerada(p.gerada), Icone::Aviso);
}

// Accepted means that PastaAProcessar holds the confirmed number. Refusing the confirmation
// rejects this dialog too and leads back to the employee list, where the marks are still set.
void TfrmAjustaPastasProcessa::grava()
{
    QListWidgetItem* it = lbPastas->currentItem();
    // In Qt an item can be current without being selected, so both are tested.
    if (!it || !it->isSelected()) {
        Dialogos::erro(QStringLiteral("Selecione pelo menos uma pasta para se efetuar o processamento"));
        return;
    }
    // A text that is no number becomes 0, which the caller does not process.
    const int pasta = it->text().toInt();
    TfrmAjustaPastasConfirma conf(m_marcados, pasta, this);
    if (conf.exec() == QDialog::Accepted) {
        PastaAProcessar = pasta;
        accept();
    } else {
        reject();
    }
}

TfrmAjustaPastas::TfrmAjustaPastas(TDMBase& dm, const QList<L::Linha>& linhas, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_linhas(linhas)
{
    setObjectName(QStringLiteral("frmAjustaPastas"));
    setWindowTitle(QStringLiteral("Ajuste de Pastas"));
    auto* v = new QVBoxLayout(this);
    // Uses the same column list as the preenche() call below; the two have to be changed together.
    grade = ::grade(this, "dbgManut", { Nome, Cliente, Setor, Funcao, Pasta }, QStringLiteral("Sel"));
    Geral::Aguarde(QStringLiteral("Enviando empregados para o ajuste de pastas..."));
    preenche(grade, linhas, { Nome, Cliente, Setor, Funcao, Pasta }, true);
    Geral::Aguarde(QString());
    v->addWidget(grade, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    bbProcessa = botaoBarra(this, b, "bbProcessa", QStringLiteral("&Processa ajuste"));
    botaoFecha(this, b);
    v->addLayout(b);
    connect(bbProcessa, &QPushButton::clicked, this, &TfrmAjustaPastas::processa);
    Geral::CriaFundo(this);
}

// Row i of the table is m_linhas[i], as the grid is filled once, in the constructor, and is not
// reloaded.
QList<L::Linha> TfrmAjustaPastas::marcados() const
{
    QList<L::Linha> r;
    for (int i = 0; i < m_linhas.size(); ++i)
        if (grade->item(i, 0) && grade->item(i, 0)->checkState() == Qt::Checked)
            r << m_linhas[i];
    return r;
}

void TfrmAjustaPastas::processa()
{
    const QList<L::Linha> m = marcados();
    if (m.isEmpty()) {
        Dialogos::erro(QStringLiteral("Selecione pelo menos um empregado para o ajuste de pastas."));
        return;
    }
    TfrmAjustaPastasProcessa escolha(m_dm, m, this);
    // Stops without a message when the choice was cancelled or the number is zero or negative; the
    // employees stay marked.
    if (escolha.exec() != QDialog::Accepted || escolha.PastaAProcessar <= 0)
        return;
    QList<L::Chave> chaves;
    for (const L::Linha& l : m)
        chaves.append({ l.idCliente, l.codigo });
    Geral::Aguarde(QStringLiteral("Ajustando pastas..."));
    try {
        L::ConfigurarPastas(m_dm.dbTolvane(), chaves, escolha.PastaAProcessar);
    } catch (const zk::Error&) {
        // After an error the screen stays open with its marks, so the same adjustment can be
        // repeated; success closes it.
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ajuste de pastas gerou erro.\nTente novamente, persistindo o erro\nconsulte o "
                                      "administrador do sistem"));
        return;
    }
    Geral::Aguarde(QString());
    Dialogos::mensagem(
        QStringLiteral("Atenção"), QStringLiteral("Ajuste de pastas efetuado com sucesso..."), Icone::Informacao);
    accept();
}

TfrmAjustaPastasCadastro::TfrmAjustaPastasCadastro(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmAjustaPastasCadastro"));
    setWindowTitle(QStringLiteral("Ajustar Pastas / Cadastro"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Tipo de Ajuste"), this);
    auto* g = new QVBoxLayout(grupo);
    // Neither option is preselected, which is why processa() checks that one was chosen.
    rbCadastro = new QRadioButton(QStringLiteral("Ajustar Cadastro (Situação do Empregado)"), grupo);
    rbCadastro->setObjectName(QStringLiteral("rbCadastro"));
    rbPastas = new QRadioButton(QStringLiteral("Ajustar Pastas (Controle de Arquivo)"), grupo);
    rbPastas->setObjectName(QStringLiteral("rbPastas"));
    g->addWidget(rbCadastro);
    g->addWidget(rbPastas);
    v->addWidget(grupo);
    auto* b = new QHBoxLayout;
    b->addStretch();
    bbProcessar = botaoBarra(this, b, "bbProcessar", QStringLiteral("&Processar"));
    botaoFecha(this, b);
    v->addLayout(b);
    connect(bbProcessar, &QPushButton::clicked, this, &TfrmAjustaPastasCadastro::processa);
    Geral::CriaFundo(this);
}

// Takes the employees for the folder adjustment. With the other constructor the list stays empty,
// and ajustaPastas() ends with a message asking for a selection.
TfrmAjustaPastasCadastro::TfrmAjustaPastasCadastro(
    TDMBase& dm, const QList<Chaves::EmpregadoDoCliente>& lista, QWidget* parent)
    : TfrmAjustaPastasCadastro(dm, parent)
{
    for (const Chaves::EmpregadoDoCliente& e : lista)
        empregados.append({ e.idCliente, e.codigo });
}

void TfrmAjustaPastasCadastro::processa()
{
    if (!rbCadastro->isChecked() && !rbPastas->isChecked()) {
        Dialogos::erro(QStringLiteral("Favor selecionar uma opção."));
        return;
    }
    if (rbCadastro->isChecked())
        ajustaCadastro();
    else
        ajustaPastas();
}

// Works on the whole selected client and ignores the list of employees given to the screen.
void TfrmAjustaPastasCadastro::ajustaCadastro()
{
    auto& c = m_dm.dbTolvane();
    int n = 0;
    // This count is for the question alone. AjustaCadastro() receives the client, not the counted
    // rows, so the number shown is that of the moment before the answer.
    if (!Dialogos::protege([&] { n = int(L::aDemitirPelasFichas(c, m_dm.cliente().id()).size()); }))
        return;
    if (Dialogos::pergunta(QStringLiteral("Atenção"),
            QStringLiteral("Confirma Processo?\n\n%1 empregado(s) será(ão) marcado(s) como demitido(s).").arg(n),
            Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    Geral::Aguarde(QStringLiteral("Ajustando Cadastro de Empregados..."));
    try {
        L::AjustaCadastro(c, m_dm.cliente().id(), [](int p) { Geral::AguardeProgresso(p); });
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros no Ajuste do Cadastro."));
        return;
    }
    Geral::Aguarde(QString());
    Dialogos::mensagem(
        QStringLiteral("Informação"), QStringLiteral("Sucesso no Ajuste do Cadastro."), Icone::Informacao);
}

// Asks first, then checks that there are employees, then warns about a large selection. The
// changes themselves are made from the dialog opened at the end.
void TfrmAjustaPastasCadastro::ajustaPastas()
{
    if (Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Confirma Processo?"), Icone::Aviso,
            { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    if (empregados.isEmpty()) {
        Dialogos::erro(QStringLiteral("Selecione o grupo de empregados que serão\nenviados para o ajuste de pastas."));
        return;
    }
    // The second question appears only when perguntaSelecaoGrande() returns true; otherwise the &&
    // stops there and the work goes on. Its preselected answer is "Não", unlike the first one.
    if (L::perguntaSelecaoGrande(int(empregados.size()))
        && Dialogos::pergunta(QStringLiteral("Atenção"),
               QStringLiteral("A seleção de empregados parece ser muito grande\npara um ajuste de pastas.\nContinua "
                              "assim mesmo?"),
               Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
            != Botao::Sim)
        return;
    // The screen holds just client and code pairs; the names, sectors and folders to display are
    // fetched here.
    QList<L::Linha> l;
    if (!Dialogos::protege([&] { l = L::linhas(m_dm.dbTolvane(), empregados); }))
        return;
    TfrmAjustaPastas t(m_dm, l, this);
    t.exec();
}

// Deletion of employees without medical record --------------------------------------

TfrmAjustesEliminaSemFicha::TfrmAjustesEliminaSemFicha(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmAjustesEliminaSemFicha"));
    setWindowTitle(QStringLiteral("Elimina empregados sem ficha médica"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(QStringLiteral("Cliente"), this);
    cbCliente = new QComboBox(this);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbCliente->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    l->setBuddy(cbCliente);
    h->addWidget(l);
    h->addWidget(cbCliente, 1);
    v->addLayout(h);
    auto* b = new QHBoxLayout;
    b->addStretch();
    bbConfirma = botaoBarra(this, b, "bbConfirma", QStringLiteral("&Confirma"));
    botaoFecha(this, b);
    v->addLayout(b);
    connect(bbConfirma, &QPushButton::clicked, this, &TfrmAjustesEliminaSemFicha::confirma);
    // The clients are held by id: two of one name stay two.
    Geral::Aguarde(QStringLiteral("Processando clientes..."));
    // The id is stored as item data and read back in confirma(). A failure halfway leaves the
    // clients added so far in the box.
    Dialogos::protege([&] {
        for (const ListaClientes::Cliente& c : Geral::ClientesAtivos(dm.dbTolvane()))
            cbCliente->addItem(c.razaoSocial.trimmed(), c.idCliente);
    });
    Geral::Aguarde(QString());
    // findData() gives -1 when the selected client is not among those listed, and the first one is
    // taken instead. With an empty box the index remains -1, which confirma() checks.
    const int i = cbCliente->findData(dm.cliente().id());
    cbCliente->setCurrentIndex(i >= 0 ? i : 0);
    Geral::CriaFundo(this);
}

// Acts on the client chosen in the box, which need not be the one selected in dm. The screen stays
// open afterwards, so another client can follow.
void TfrmAjustesEliminaSemFicha::confirma()
{
    if (cbCliente->currentIndex() < 0)
        return;
    const int idCliente = cbCliente->currentData().toInt();
    const QString nome = cbCliente->currentText();
    auto& c = m_dm.dbTolvane();
    int n = 0;
    // Counts before asking, so that the question can name the number; a failed count ends here
    // with nothing deleted.
    if (!Dialogos::protege([&] { n = int(L::semFicha(c, idCliente).size()); }))
        return;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Deseja eliminar todos os empregados do cliente %1\nque não possuem ficha médica?\n\n%2 "
                           "empregado(s) será(ão) eliminado(s).")
                .arg(nome)
                .arg(n),
            Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
        != Botao::Sim)
        return;
    Geral::Aguarde(QStringLiteral("Eliminando empregados sem ficha médica do cliente: \n") + nome);
    try {
        // The client to process is passed by id, separately from the context, which carries the
        // one selected in dm.
        L::EliminaSemFicha(c, idCliente, contextoEliminacao(m_dm), [](int p) { Geral::AguardeProgresso(p); });
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros na eliminação do registro."));
        return;
    }
    Geral::Aguarde(QString());
    Dialogos::informacao(QStringLiteral("Eliminação de registros com sucesso"));
}

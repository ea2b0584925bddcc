/*
 * Keeps one client's revision rows in a dialog with a list page and an editing page. Opening it
 * seeds the rows if needed and loads them into m_linhas, whose positions match the grid rows.
 * Including or altering fills the fields and sets m_carregada, the row as it was before editing,
 * which grava hands over together with the new values. edita switches the controls between
 * browsing and editing, and a return to the list page reloads it from the database.
 */
#include "pgr/screens/ControleRevisoesTela.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace K = ControleRevisoesPGR;

TfrmPGRControleRevisoes::TfrmPGRControleRevisoes(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_cliente(dm.cliente().id())
{
    // The client was read once, in the initializer above, so the dialog stays with that client
    // even if another is selected later.
    setObjectName(QStringLiteral("TfrmPGRControleRevisoes"));
    setWindowTitle(QStringLiteral("Controle de Revisões"));
    auto* v = new QVBoxLayout(this);
    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    v->addWidget(pcPrincipal);

    tsListagem = new QWidget(pcPrincipal);
    tsListagem->setObjectName(QStringLiteral("tsListagem"));
    auto* vl = new QVBoxLayout(tsListagem);
    dbgRevisoes = new QTableWidget(0, 3, tsListagem);
    dbgRevisoes->setObjectName(QStringLiteral("dbgRevisoes"));
    dbgRevisoes->setHorizontalHeaderLabels(
        { QStringLiteral("Ordem"), QStringLiteral("Motivo da Revisão do PGR"), QStringLiteral("Data da Revisão") });
    dbgRevisoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgRevisoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgRevisoes->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgRevisoes->verticalHeader()->hide();
    dbgRevisoes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the line that sets all the columns, or that one would override the stretch of
    // the reason column.
    dbgRevisoes->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    vl->addWidget(dbgRevisoes);
    pcPrincipal->addTab(tsListagem, QStringLiteral("Listagem"));

    tsManutencao = new QWidget(pcPrincipal);
    tsManutencao->setObjectName(QStringLiteral("tsManutencao"));
    auto* vm = new QVBoxLayout(tsManutencao);
    auto* area = new QWidget(tsManutencao);
    vm->addWidget(area);
    zk::grid::FormBuilder f(area, 1, [](const QString& m) { Dialogos::erro(m); });
    // Four digits at most keep the number within 9999, well inside the int that grava converts it
    // to.
    dbeOrdem = f.text({ .name = "dbeOrdem", .label = "Ordem", .length = 4, .digits = true });
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .label = "Motivo da Revisão", .length = 100, .letters = zk::grid::Case::Upper });
    dbeData = f.date({ .name = "dbeData", .label = "Data da Revisão" });
    vm->addStretch();
    auto* barra = new QHBoxLayout;
    bbInclui = botaoBarra(tsManutencao, barra, "bbInclui", QStringLiteral("&Inclui"));
    bbAltera = botaoBarra(tsManutencao, barra, "bbAltera", QStringLiteral("&Altera"));
    bbElimina = botaoBarra(tsManutencao, barra, "bbElimina", QStringLiteral("&Elimina"));
    bbGrava = botaoBarra(tsManutencao, barra, "bbGrava", QStringLiteral("&Grava"));
    bbCancela = botaoBarra(tsManutencao, barra, "bbCancela", QStringLiteral("&Cancela"));
    barra->addStretch();
    vm->addLayout(barra);
    pcPrincipal->addTab(tsManutencao, QStringLiteral("Manutenção"));

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    auto* fecha = botaoBarra(this, rodape, "bbFecha", QStringLiteral("&Fecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(rodape);

    connect(bbInclui, &QPushButton::clicked, this, &TfrmPGRControleRevisoes::inclui);
    connect(bbAltera, &QPushButton::clicked, this, &TfrmPGRControleRevisoes::altera);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmPGRControleRevisoes::elimina);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmPGRControleRevisoes::grava);
    connect(bbCancela, &QPushButton::clicked, this, &TfrmPGRControleRevisoes::cancela);
    connect(fecha, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after both pages were added: adding the first page to a tab widget changes the
    // current index, and would otherwise load the list during construction.
    connect(pcPrincipal, &QTabWidget::currentChanged, this, [this](int) {
        if (pcPrincipal->currentWidget() == tsListagem)
            carregaLista();
    });
    dbgRevisoes->setMinimumWidth(600);
    // Needs the pages, buttons and fields created above, as it touches them all.
    edita(false);
    Geral::CriaFundo(this);
}

void TfrmPGRControleRevisoes::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; they must not reload the list or change the page.
    if (e->spontaneous())
        return;
    // A failed seeding leaves the list empty, to be kept by hand.
    try {
        K::semeia(m_dm.dbTolvane(), m_cliente);
    } catch (const zk::Error&) {
    }
    pcPrincipal->setCurrentWidget(tsListagem);
    // Needed when the list page is already current, because setting the same page emits no
    // currentChanged and so loads nothing.
    carregaLista();
}

void TfrmPGRControleRevisoes::carregaLista()
{
    // The position is taken before m_linhas is replaced, since atual() checks the grid row against
    // the size of that list.
    const int linha = atual();
    // If the query throws, the assignment does not happen and the rows loaded before stay in
    // place.
    Dialogos::protege([&] { m_linhas = K::lista(m_dm.dbTolvane(), m_cliente); });
    const QSignalBlocker b(dbgRevisoes);
    dbgRevisoes->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i) {
        const K::Linha& l = m_linhas.at(i);
        // A row without an order shows an empty cell, not 0. A missing date likewise gives an
        // empty text below.
        dbgRevisoes->setItem(i, 0, new QTableWidgetItem(l.ordem ? QString::number(*l.ordem) : QString()));
        dbgRevisoes->setItem(i, 1, new QTableWidgetItem(l.descricao));
        dbgRevisoes->setItem(i, 2, new QTableWidgetItem(l.data.date().toString(QStringLiteral("dd/MM/yyyy"))));
    }
    // Puts the selection back near where it was. With the last of five rows deleted, linha is 4
    // and four rows remain, so the bound gives 3; with no earlier selection, -1 becomes 0. An
    // empty list selects nothing.
    if (!m_linhas.isEmpty())
        dbgRevisoes->setCurrentCell(qBound(0, linha, int(m_linhas.size()) - 1), 0);
}

// Gives an index that is valid in m_linhas, or -1 when no row is current or the grid row has no
// counterpart.
int TfrmPGRControleRevisoes::atual() const
{
    const int i = dbgRevisoes->currentRow();
    return i >= 0 && i < m_linhas.size() ? i : -1;
}

void TfrmPGRControleRevisoes::edita(bool editando)
{
    m_editando = editando;
    // The page stays while a row is being edited.
    pcPrincipal->setTabEnabled(pcPrincipal->indexOf(tsListagem), !editando);
    bbInclui->setEnabled(!editando);
    bbAltera->setEnabled(!editando);
    bbElimina->setEnabled(!editando);
    bbGrava->setEnabled(editando);
    bbCancela->setEnabled(editando);
    // The casts give the braced list one element type, which the loop needs because the fields are
    // of different classes.
    for (QWidget* w :
        { static_cast<QWidget*>(dbeOrdem), static_cast<QWidget*>(dbeDescricao), static_cast<QWidget*>(dbeData) })
        w->setEnabled(editando);
}

void TfrmPGRControleRevisoes::inclui()
{
    // Clears what an earlier altera left behind; otherwise grava would take over the idCodigo of
    // that row and treat the new one as it.
    m_carregada = {};
    dbeOrdem->clear();
    dbeDescricao->clear();
    dbeData->setDate({});
    edita(true);
    pcPrincipal->setCurrentWidget(tsManutencao);
    // Focus comes after edita(true), since a disabled field cannot take it.
    dbeOrdem->setFocus();
}

// The button is on the editing page, but it acts on the row selected in the list page.
void TfrmPGRControleRevisoes::altera()
{
    const int i = atual();
    if (i < 0) {
        Dialogos::erro(K::kVazio);
        return;
    }
    // A copy, untouched by typing, so that grava can pass both the loaded and the new values.
    m_carregada = m_linhas.at(i);
    dbeOrdem->setText(m_carregada.ordem ? QString::number(*m_carregada.ordem) : QString());
    dbeDescricao->setText(m_carregada.descricao);
    dbeData->setDate(m_carregada.data.date());
    edita(true);
    pcPrincipal->setCurrentWidget(tsManutencao);
    dbeOrdem->setFocus();
}

// Every failure returns before edita(false), so the page stays in editing with the typed values
// still there for another try.
void TfrmPGRControleRevisoes::grava()
{
    K::Linha l;
    l.idCodigo = m_carregada.idCodigo;
    // A blank order is left without a value, which is different from an order of 0.
    if (!dbeOrdem->text().trimmed().isEmpty())
        l.ordem = dbeOrdem->text().toInt();
    l.descricao = dbeDescricao->text();
    // The row holds a date with time, so the chosen day is stored at midnight; an empty date field
    // leaves the default value.
    if (dbeData->date().isValid())
        l.data = QDateTime(dbeData->date(), QTime(0, 0));
    try {
        K::grava(m_dm.dbTolvane(), m_cliente, l, m_carregada);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        // The focus goes to the field the rule named; any name other than these two falls to the
        // order.
        if (e.field() == QLatin1String("DESCRICAO"))
            dbeDescricao->setFocus();
        else if (e.field() == QLatin1String("DATA"))
            dbeData->setFocus();
        else
            dbeOrdem->setFocus();
        return;
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return;
    } catch (const zk::Error& e) {
        Dialogos::erro(K::kErroGrava + QStringLiteral("\n\n") + e.message());
        dbeOrdem->setFocus();
        return;
    }
    // Editing ends first, as this enables the list tab again. The page change then reloads the
    // list through currentChanged, so no explicit load is needed.
    edita(false);
    pcPrincipal->setCurrentWidget(tsListagem);
}

// Nothing has been written, so leaving the editing state is enough; the typed text stays in the
// disabled fields until the next inclusion or alteration replaces it.
void TfrmPGRControleRevisoes::cancela()
{
    edita(false);
    pcPrincipal->setCurrentWidget(tsListagem);
}

void TfrmPGRControleRevisoes::elimina()
{
    // The row to delete is the one selected in the list, whatever the disabled fields show.
    const int i = atual();
    if (i < 0) {
        Dialogos::erro(K::kVazio);
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), K::kPerguntaElimina, Dialogos::Icone::Aviso,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        K::elimina(m_dm.dbTolvane(), m_cliente, m_linhas.at(i).idCodigo);
    } catch (const zk::Error& e) {
        Dialogos::erro(K::kErroElimina + QStringLiteral("\n\n") + e.message());
        return;
    }
    pcPrincipal->setCurrentWidget(tsListagem);
    carregaLista();
}

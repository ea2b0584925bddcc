/*
 * Shows a paged list that is searched while the user types, and lets one row be chosen or removed.
 * carrega() rebuilds the query from the search text at opening, on each change of the text and
 * after a removal. seleciona() stores the id of the row and closes with accept(), so saida() holds
 * a value only after a choice. eventFilter() lets the search box and the grid share the keyboard:
 * arrows in the box lead to the grid, and characters typed in the grid go back to the box.
 */
#include "pcmso/screens/RiscosPadrao.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "pcmso/RiscosGrupo.h"
#include "pcmso/RiscosPadrao.h"
#include "pcmso/screens/CoresNocivos.h"
#include "platform/common/Error.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRiscosPadrao::TfrmRiscosPadrao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRiscosPadrao"));
    setWindowTitle(QStringLiteral("Riscos Padrão"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QWidget(this);
    v->addWidget(topo);
    zk::grid::FormBuilder f(topo);
    mePesquisa = f.text(
        { .name = "mePesquisa", .label = "Texto a procurar:", .length = 60, .letters = zk::grid::Case::Upper });
    dbgRiscos = new zk::grid::DataGrid(this);
    dbgRiscos->setObjectName(QStringLiteral("dbgRiscos"));
    m_lista = new zk::grid::PagedQueryModel(dm.dbTolvane(), this);
    m_lista->setColumns(
        { { QStringLiteral("ID_AGENTE"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter },
            { QStringLiteral("CODIGO_ESOCIAL"), QStringLiteral("Código eSocial") },
            { QStringLiteral("RISCO"), QStringLiteral("Risco"),
                [](const QVariant& v) { return RiscosGrupo::letraExibida(v.toString()); } },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true },
            { QStringLiteral("CATEGORIA"), QStringLiteral("Categoria") } });
    dbgRiscos->setPagedModel(m_lista);
    // The colour is worked out from the row's RISCO value each time the delegate asks, so it
    // follows the model when a new query replaces the rows.
    dbgRiscos->setItemDelegate(new CoresRiscos::Delegado(
        [this](int l) { return CoresRiscos::daLetra(m_lista->value(l, QStringLiteral("RISCO")).toString()); },
        dbgRiscos));
    v->addWidget(dbgRiscos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbSeleciona = new QPushButton(QStringLiteral("&Seleção"), this);
    bbSeleciona->setObjectName(QStringLiteral("bbSeleciona"));
    bbElimina = new QPushButton(QStringLiteral("&Elimina"), this);
    bbElimina->setObjectName(QStringLiteral("bbElimina"));
    bbElimina->setToolTip(QStringLiteral("Elimina o registro atual"));
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    for (QPushButton* b : { bbSeleciona, bbElimina, LMDButton1 }) {
        // QDialog makes its push buttons auto-default, and Enter in the search box would then
        // click one of them, possibly the one that removes a row.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    v->addLayout(botoes);
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmRiscosPadrao::seleciona);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmRiscosPadrao::elimina);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgRiscos, &QAbstractItemView::doubleClicked, this, &TfrmRiscosPadrao::seleciona);
    connect(mePesquisa, &QLineEdit::textChanged, this, [this] { carrega(); });
    dbgRiscos->installEventFilter(this);
    mePesquisa->installEventFilter(this);
    resize(900, 500);
    carrega();
    Geral::CriaFundo(this);
    mePesquisa->setFocus();
}

void TfrmRiscosPadrao::carrega()
{
    // Errors are caught here because this runs from the constructor and from signal handlers, and
    // an exception must not travel through Qt's event loop.
    try {
        const auto q = RiscosPadrao::lista(mePesquisa->text());
        m_lista->setQuery(q.sql, q.params);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}

void TfrmRiscosPadrao::seleciona()
{
    const int l = dbgRiscos->currentRow();
    // Without a current row, as in an empty list, nothing is chosen and the dialog stays open.
    if (l < 0)
        return;
    m_escolhido = m_lista->value(l, QStringLiteral("ID_AGENTE")).toInt();
    accept();
}

void TfrmRiscosPadrao::elimina()
{
    const int l = dbgRiscos->currentRow();
    if (l < 0)
        return;
    try {
        RiscosPadrao::elimina(m_dm.dbTolvane(), m_lista->value(l, QStringLiteral("ID_AGENTE")).toInt());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Runs after a failed removal as well, so the grid shows what the table holds in either case.
    carrega();
    // The same row number is set again, which now holds the agent that followed. After removing
    // row 4 of a list numbered 0 to 4, four rows remain, row 4 can't be set and row 3, the last,
    // becomes current.
    if (!dbgRiscos->setCurrentRow(l) && m_lista->rowCount() > 0)
        dbgRiscos->setCurrentRow(m_lista->rowCount() - 1);
}

bool TfrmRiscosPadrao::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool setas = k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp
        || k->key() == Qt::Key_PageDown;
    if (o == dbgRiscos) {
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            seleciona();
            return true;
        }
        // Printable characters typed in the grid continue the search. insert() puts them at the
        // cursor of the box, in capitals like the field's own text, and the change of text reloads
        // the list.
        if (!setas && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            mePesquisa->setFocus();
            mePesquisa->insert(k->text().toUpper());
            return true;
        }
    } else if (o == mePesquisa && setas) {
        // The key is used up by the change of focus, so the current row moves only with the next
        // press.
        dbgRiscos->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

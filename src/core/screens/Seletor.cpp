/*
 * Builds the frame that concrete pickers share and turns its signals and keys into calls to their
 * virtual hooks. The constructor lays out the search row, the grid and the two buttons, and leaves
 * the grid without rows. Typed text is upper-cased before it reaches `textoDigitado`. Keys in the
 * box pass through `eventFilter` first, while an Enter that reaches the dialog ends in
 * `keyPressEvent`. A subclass can use `linhaEscolhida` to get an index that fits its own list.
 */
#include "core/screens/Seletor.h"

#include "core/Dialogos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Seletor::Seletor(
    const QString& nome, const QString& titulo, const QString& rotulo, const QStringList& colunas, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    auto* lay = new QVBoxLayout(this);
    m_topo = new QHBoxLayout;
    m_topo->addWidget(new QLabel(rotulo, this));
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    m_topo->addWidget(edtPesquisa, 1);
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    m_topo->addWidget(LMDButton1);
    lay->addLayout(m_topo);
    dbgManut = new QTableWidget(0, int(colunas.size()), this);
    dbgManut->setObjectName(QStringLiteral("dbgManut"));
    dbgManut->setHorizontalHeaderLabels(colunas);
    dbgManut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgManut->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgManut->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgManut->verticalHeader()->hide();
    lay->addWidget(dbgManut, 1);
    auto* base = new QHBoxLayout;
    base->addStretch();
    bbGrava = new QPushButton(QStringLiteral("&Confirma"), this);
    bbGrava->setObjectName(QStringLiteral("bbGrava"));
    bbGrava->setDefault(true);
    bbCancela = new QPushButton(QStringLiteral("&Cancela"), this);
    bbCancela->setObjectName(QStringLiteral("bbCancela"));
    base->addWidget(bbGrava);
    base->addWidget(bbCancela);
    // Both captions take the C: Alt+C confirms, and Esc is the way to cancel.
    bbCancela->setShortcut(QKeySequence());
    lay->addLayout(base);

    edtPesquisa->installEventFilter(this);
    connect(bbGrava, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgManut, &QTableWidget::cellDoubleClicked, this, [this] { confirma(); });
    connect(edtPesquisa, &QLineEdit::textEdited, this, [this](const QString& t) {
        // `setText` moves the cursor to the end, so without restoring `pos` a letter typed
        // mid-word would throw the operator out of place. It emits no `textEdited`, so this slot
        // does not run again.
        if (t != t.toUpper()) {
            const int pos = edtPesquisa->cursorPosition();
            edtPesquisa->setText(t.toUpper());
            edtPesquisa->setCursorPosition(pos);
        }
        textoDigitado(edtPesquisa->text());
    });
}

// The label holds place 0, so the first widget goes in at 1 and the second at 2: they stand in
// call order, and the box moves right.
void Seletor::antesDaPesquisa(QWidget* w)
{
    m_topo->insertWidget(m_antes++, w);
}

void Seletor::depoisDaPesquisa(QWidget* w)
{
    m_topo->insertWidget(m_topo->indexOf(LMDButton1), w);
}

int Seletor::linhaEscolhida(int total, const QString& vazio) const
{
    const int linha = dbgManut->currentRow();
    // `total` counts the caller's items, not the grid's rows: with 3 items, a current row of 3 is
    // refused.
    if (total <= 0 || linha < 0 || linha >= total) {
        Dialogos::erro(vazio);
        return -1;
    }
    return linha;
}

void Seletor::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Without this branch QDialog would answer Enter by clicking the default button,
        // "&Confirma", from other boxes too.
        if (dbgManut->hasFocus())
            confirma();
        else
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Seletor::enterNaPesquisa()
{
    if (dbgManut->rowCount() == 0)
        return;
    // A row already current is kept; otherwise row 0 is selected so that the next Enter, now on
    // the grid, has a row to confirm.
    if (dbgManut->currentRow() < 0)
        dbgManut->selectRow(0);
    dbgManut->setFocus();
}

bool Seletor::eventFilter(QObject* o, QEvent* e)
{
    if (o == edtPesquisa && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Never the default button: the box's Enter is the search's.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter)
            && !(static_cast<QKeyEvent*>(e)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            enterNaPesquisa();
            return true;
        }
        const bool cima = k == Qt::Key_Up || k == Qt::Key_PageUp;
        const bool baixo = k == Qt::Key_Down || k == Qt::Key_PageDown;
        if (cima || baixo) {
            // The key is used up by the focus change; the row moves only from the next press on.
            if (!setasMovemLinha) {
                dbgManut->setFocus();
                return true;
            }
            if (dbgManut->rowCount() > 0) {
                dbgManut->setFocus();
                // The page keys step one row, like the arrows. With 5 rows, Down on row 4 stays at
                // 4; with no current row (-1), Up gives -2 and lands on 0.
                dbgManut->selectRow(qBound(0, dbgManut->currentRow() + (cima ? -1 : 1), dbgManut->rowCount() - 1));
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

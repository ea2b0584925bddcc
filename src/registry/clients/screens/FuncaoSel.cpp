/*
 * Lets the user pick one function from those the PCMSO rules return for a sector. The static entry
 * point queries first and builds the modal dialog only when there are rows, then reads the choice
 * after it closes. Inside the dialog, the search box and the grid share a single keyboard handler
 * through an event filter, so typing, moving and choosing work without changing focus by hand. The
 * result is the function id, with 0 meaning no choice.
 */
#include "registry/clients/screens/FuncaoSel.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "platform/common/Error.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace R = SetoresFuncoesRegras;

int TfrmFuncoesClienteSel::escolhePCMSO(TDMBase& dm, int idCliente, int codigoSetor, int anoBase,
    const QString& textoCliente, const QString& textoSetor, QWidget* parent)
{
    QVector<R::FuncaoPCMSO> linhas;
    try {
        linhas = R::funcoesDoSetorPCMSO(dm.dbTolvane(), idCliente, codigoSetor, anoBase);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        // A failed query returns the same 0 as an empty list or a cancelled dialog; the message
        // box is the only difference.
        return 0;
    }
    // No window at all when the sector has no function in the scope.
    if (linhas.isEmpty())
        return 0;
    // The dialog lives on the stack, so its choice can still be read after exec() returns.
    TfrmFuncoesClienteConsPCMSO t(dm, linhas, parent);
    t.lCliente->setText(QStringLiteral("Cliente: ") + textoCliente);
    t.pSetor->setText(textoSetor);
    t.exec();
    return t.escolhido();
}

// PCMSO lookup ------------------------------------------------------------

TfrmFuncoesClienteConsPCMSO::TfrmFuncoesClienteConsPCMSO(
    TDMBase& dm, const QVector<R::FuncaoPCMSO>& linhas, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmFuncoesClienteConsPCMSO"));
    setWindowTitle(QStringLiteral("Funçoes lançadas neste setor (PCMSO)"));
    auto* v = new QVBoxLayout(this);
    lCliente = new QLabel;
    lCliente->setObjectName(QStringLiteral("lCliente"));
    pSetor = new QLabel;
    pSetor->setObjectName(QStringLiteral("pSetor"));
    v->addWidget(lCliente);
    v->addWidget(pSetor);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Procurar:")));
    edtProcura = new QLineEdit;
    edtProcura->setObjectName(QStringLiteral("edtProcura"));
    h->addWidget(edtProcura);
    v->addLayout(h);
    m_grade = new QTableWidget(int(linhas.size()), 3);
    m_grade->setObjectName(QStringLiteral("dbgManut"));
    m_grade->setHorizontalHeaderLabels(
        { QStringLiteral("Código"), QStringLiteral("Função"), QStringLiteral("Formatação") });
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < linhas.size(); ++r) {
        auto* cod = new QTableWidgetItem(QString::number(linhas[r].idFuncao));
        // The id travels with the row as data, and escolhe reads it back from column 0.
        cod->setData(Qt::UserRole, linhas[r].idFuncao);
        m_grade->setItem(r, 0, cod);
        m_grade->setItem(r, 1, new QTableWidgetItem(linhas[r].funcao));
        m_grade->setItem(r, 2, new QTableWidgetItem(linhas[r].formatacao));
    }
    // Selecting the first row at once lets Enter choose without any prior movement.
    if (m_grade->rowCount() > 0)
        m_grade->setCurrentCell(0, 1);
    v->addWidget(m_grade);
    auto* sel = new QPushButton(QStringLiteral("&Seleção"));
    sel->setObjectName(QStringLiteral("bbSeleciona"));
    sel->setVisible(false);
    v->addWidget(sel);
    connect(sel, &QPushButton::clicked, this, &TfrmFuncoesClienteConsPCMSO::escolhe);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    // Jumps to the first row whose name starts with the typed text. The comparison is case
    // sensitive, an empty text matches the first row, and without a match the current row stays.
    connect(edtProcura, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (int r = 0; r < m_grade->rowCount(); ++r)
            if (m_grade->item(r, 1)->text().startsWith(t)) {
                m_grade->setCurrentCell(r, 1);
                return;
            }
    });
    // Without the filters, the edit box and the grid would handle keys such as the arrows
    // themselves before the dialog saw them.
    edtProcura->installEventFilter(this);
    m_grade->installEventFilter(this);
    edtProcura->setFocus();
}

// With no current row the dialog simply stays open.
void TfrmFuncoesClienteConsPCMSO::escolhe()
{
    const int r = m_grade->currentRow();
    if (r < 0)
        return;
    m_escolhido = m_grade->item(r, 0)->data(Qt::UserRole).toInt();
    accept();
}

// Offers each key press to the dialog's handler first. An accepted key stops here; an ignored one
// continues to the widget that has the focus.
bool TfrmFuncoesClienteConsPCMSO::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        if (e->isAccepted())
            return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmFuncoesClienteConsPCMSO::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        escolhe();
        e->accept();
        return;
    case Qt::Key_Escape:
        m_escolhido = 0;
        reject();
        e->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown: {
        // Page keys move one row, just like the arrows. In a list of 5 rows, Down on row 4 gives
        // 5, bounded back to 4; Up on row 0 gives -1, bounded to 0.
        const int passo = (e->key() == Qt::Key_Up || e->key() == Qt::Key_PageUp) ? -1 : 1;
        const int r = qBound(0, m_grade->currentRow() + passo, m_grade->rowCount() - 1);
        if (m_grade->rowCount() > 0)
            m_grade->setCurrentCell(r, 1);
        m_grade->setFocus();
        e->accept();
        return;
    }
    default:
        // Must be ignored explicitly, because key events arrive accepted and the filter would
        // otherwise swallow the letters typed in the search box.
        e->ignore();
    }
}

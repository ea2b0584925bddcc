/*
 * Builds the frame shared by the risk dialogs, an empty area above a row of buttons, and turns
 * Enter and Esc into focus moves.
 */
#include "pcmso/screens/DialogoRisco.h"

#include "core/screens/Estilo.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

DialogoRisco::DialogoRisco(const QString& nome, const QString& titulo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    auto* v = new QVBoxLayout(this);
    m_area = new QVBoxLayout;
    v->addLayout(m_area);
    m_botoes = new QHBoxLayout;
    m_botoes->addStretch();
    v->addLayout(m_botoes);
    LMDButton1 = new QPushButton(QStringLiteral("X"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setToolTip(QStringLiteral("Fecha"));
    // In a QDialog a push button is auto-default, so Enter typed in a field would press it; this
    // must stay off.
    LMDButton1->setAutoDefault(false);
    m_botoes->addWidget(LMDButton1);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* DialogoRisco::botao(const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    // Inserted ahead of "X", the last item: the first button goes to index 1, the second to index
    // 2.
    m_botoes->insertWidget(m_botoes->count() - 1, b);
    return b;
}

void DialogoRisco::estiliza()
{
    Geral::CriaFundo(this);
}

void DialogoRisco::keyPressEvent(QKeyEvent* e)
{
    // Both keys are handled before QDialog sees them, because its own handler would reject the
    // dialog on Esc.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QPushButton*>(focusWidget())) {
        static_cast<QPushButton*>(focusWidget())->click();
        return;
    }
    if (enter) {
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

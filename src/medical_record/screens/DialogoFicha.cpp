#include "medical_record/screens/DialogoFicha.h"

#include <QKeyEvent>
#include <QPushButton>

void DialogoFicha::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (qobject_cast<QPushButton*>(focusWidget()))
            return QDialog::keyPressEvent(e);
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

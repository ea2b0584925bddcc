/*
 * Builds the last row of a dialog, a stretch followed by the confirm and close buttons, and
 * appends it to the caller's layout.
 */
#include "contracts/screens/RodapeConfirma.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Only the close button is connected here; the returned button does nothing until the caller
// connects it.
QPushButton* rodapeConfirma(QDialog* d, QVBoxLayout* v)
{
    auto* h = new QHBoxLayout;
    auto* confirma = new QPushButton(QStringLiteral("&Confirma"));
    confirma->setObjectName(QStringLiteral("bbConfirma"));
    confirma->setAutoDefault(false);
    auto* fecha = new QToolButton;
    fecha->setObjectName(QStringLiteral("LMDButton1"));
    fecha->setText(QStringLiteral("X"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    QObject::connect(fecha, &QToolButton::clicked, d, &QDialog::reject);
    h->addStretch();
    h->addWidget(confirma);
    h->addWidget(fecha);
    v->addLayout(h);
    return confirma;
}

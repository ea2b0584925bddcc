/*
 * Shows the lines of ProximoPeriodico::textoDica in one label above two buttons, and reports the
 * operator's answer as the dialog's result.
 */
#include "medical_record/screens/DicaCalculoRetorno.h"

#include "core/screens/Estilo.h"
#include "medical_record/ProximoPeriodico.h"
#include "platform/grid/FormBuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFichaMedicaDicaCalculoRetorno::TfrmFichaMedicaDicaCalculoRetorno(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmFichaMedicaDicaCalculoRetorno"));
    setWindowTitle(QStringLiteral("Atenção"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    v->addWidget(area);
    {
        // The builder lives only for this block; the label is a child of `area` and remains after
        // it.
        zk::grid::FormBuilder f(area);
        auto* texto = new QLabel(ProximoPeriodico::textoDica().join(QLatin1Char('\n')), area);
        texto->setObjectName(QStringLiteral("lDica"));
        f.add(texto, QString());
    }
    auto* h = new QHBoxLayout;
    bbOk = new QPushButton(QStringLiteral("&Ok"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbFecha = new QPushButton(QStringLiteral("Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    h->addStretch();
    h->addWidget(bbOk);
    h->addWidget(bbFecha);
    v->addLayout(h);
    // Only bbOk ends in Accepted. bbFecha, Esc and the window's close button end in Rejected, so a
    // caller can tell agreement from dismissal.
    connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

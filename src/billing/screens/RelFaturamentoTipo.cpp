/*
 * Builds a dialog that offers two billing kinds and leaves the answer in the dynamic property
 * "tag", which tag() reads back as an integer. Each button writes the property first and closes
 * the dialog afterwards, so the answer is ready as soon as the caller regains control.
 */
#include "billing/screens/RelFaturamentoTipo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmRelFaturamentoTipo::TfrmRelFaturamentoTipo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelFaturamentoTipo"));
    setWindowTitle(QStringLiteral("Tipo de Faturamento"));
    // Esc and the window's close button run neither click handler, so a first opening closed that
    // way answers with this starting 0.
    setProperty("tag", 0);
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Tipo de Faturamento"));
    grupo->setObjectName(QStringLiteral("rgTipo"));
    auto* g = new QVBoxLayout(grupo);
    m_aso = new QRadioButton(QStringLiteral("ASO, Serviços e Fat. À Parte."));
    m_aso->setObjectName(QStringLiteral("rbAso"));
    m_convenios = new QRadioButton(QStringLiteral("Convênios"));
    m_convenios->setObjectName(QStringLiteral("rbConvenios"));
    m_aso->setChecked(true);
    g->addWidget(m_aso);
    g->addWidget(m_convenios);
    v->addWidget(grupo);
    auto* b = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("bbOk"));
    ok->setDefault(true);
    auto* cancela = new QPushButton(QStringLiteral("&Cancela"));
    cancela->setObjectName(QStringLiteral("bbCancela"));
    b->addStretch();
    b->addWidget(ok);
    b->addWidget(cancela);
    v->addLayout(b);
    connect(ok, &QPushButton::clicked, this, [this] {
        // One test is enough because the radio buttons share a parent and exclude each other:
        // Convênios checked gives 20, otherwise 10.
        setProperty("tag", m_convenios->isChecked() ? 20 : 10);
        accept();
    });
    connect(cancela, &QPushButton::clicked, this, [this] {
        setProperty("tag", 0);
        reject();
    });
    ok->setFocus();
}

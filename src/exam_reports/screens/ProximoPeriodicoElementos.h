#pragma once
// Pieces the next-periodic and programming screens share: a titled radio
// group and the end of the wait window however a run ends.

#include "core/Aguarde.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace RelatoriosExames::Elementos {

// One button per item (its id the item's index, the first checked), stacked
// or side by side; each named "<nome>_<i>".
inline QGroupBox* radios(QWidget* pai, const char* nome, const QString& titulo, const QStringList& itens,
    QButtonGroup*& g, bool lado = false)
{
    auto* box = new QGroupBox(titulo, pai);
    box->setObjectName(QString::fromLatin1(nome));
    QBoxLayout* l = lado ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    g = new QButtonGroup(box);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens.at(i), box);
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(nome)).arg(i));
        g->addButton(r, i);
        l->addWidget(r);
    }
    if (lado)
        l->addStretch();
    g->button(0)->setChecked(true);
    return box;
}

struct Espera {
    Espera() = default;
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;
    ~Espera() { Geral::Aguarde(QString()); }
};

} // namespace RelatoriosExames::Elementos

/*
 * Builds the buttons and grids that screens share, each under an object name through which
 * findChild can reach it later. The widgets are created without a parent: the caller owns them
 * until a layout set on a widget, or a widget itself, takes them. botoesEdicao makes its row out
 * of botao and adds it to the caller's layout.
 */
#include "billing/screens/PecasTelas.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace PecasTelas {

QPushButton* botao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QTableWidget* grade(const char* nome, const QStringList& colunas)
{
    auto* g = new QTableWidget(0, static_cast<int>(colunas.size()));
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setAlternatingRowColors(true);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

BotoesEdicao botoesEdicao(QBoxLayout* v, const char* sufixo)
{
    // The suffix follows the base name, so "bbInclui" with "Item" gives "bbIncluiItem". The
    // temporary byte array lives until the initialiser ends, long enough for botao to copy it.
    const auto nome
        = [&](const char* base) { return (QString::fromLatin1(base) + QString::fromLatin1(sufixo)).toLatin1(); };
    BotoesEdicao b { botao(nome("bbInclui").constData(), QStringLiteral("&Inclui")),
        botao(nome("bbAltera").constData(), QStringLiteral("&Altera")),
        botao(nome("bbElimina").constData(), QStringLiteral("&Elimina")),
        botao(nome("bbGrava").constData(), QStringLiteral("&Grava")),
        botao(nome("bbCancela").constData(), QStringLiteral("&Cancela")) };
    auto* h = new QHBoxLayout;
    for (QPushButton* x : { b.inclui, b.altera, b.elimina, b.grava, b.cancela })
        h->addWidget(x);
    h->addStretch();
    v->addLayout(h);
    return b;
}

QString edicaoPendente()
{
    return QStringLiteral("Edição pendende. Grave ou Cancele a edição");
}

} // namespace PecasTelas

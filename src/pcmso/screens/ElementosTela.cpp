/*
 * Creates the buttons, grids and bottom rows of the scope screens with common settings, so that
 * each screen adds just its own texts and connections.
 */
#include "pcmso/screens/ElementosTela.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace ElementosTela {

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Inside a QDialog push buttons are auto-default unless told otherwise, and Enter would then
    // press one.
    b->setAutoDefault(false);
    return b;
}

QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& colunas, const QString& dica)
{
    auto* t = new QTableWidget(0, int(colunas.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(colunas);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!dica.isEmpty())
        t->setToolTip(dica);
    return t;
}

// Sets both button pointers through the references and connects just "&Fecha"; the caller must
// connect `acao` and add the returned layout to its own.
QHBoxLayout* linhaAcaoEFecha(
    QDialog* d, const char* nome, const QString& texto, bool padrao, QPushButton*& acao, QPushButton*& fecha)
{
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    acao = botao(d, nome, texto);
    if (padrao) {
        // botao() has just switched auto-default off, so the default action turns it on again.
        acao->setDefault(true);
        acao->setAutoDefault(true);
    }
    fecha = botao(d, "bbFecha", QStringLiteral("&Fecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    linha->addWidget(acao);
    linha->addWidget(fecha);
    QObject::connect(fecha, &QPushButton::clicked, d, &QDialog::reject);
    return linha;
}

// The row must already exist, since setItem does not add rows.
void poe(QTableWidget* t, int linha, const QStringList& textos)
{
    for (int i = 0; i < textos.size(); ++i)
        t->setItem(linha, i, new QTableWidgetItem(textos[i]));
}

} // namespace ElementosTela

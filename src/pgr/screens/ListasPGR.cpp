#include "pgr/screens/ListasPGR.h"

#include "core/screens/BotaoBarra.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace ListasPGR {

QTableWidget* lista(QWidget* pai, const char* nome, const QStringList& titulos, int coluna)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(coluna, QHeaderView::Stretch);
    t->horizontalHeader()->setMinimumSectionSize(60);
    return t;
}

void preenche(QTableWidget* t, const QList<QStringList>& linhas, int atual)
{
    const QSignalBlocker b(t);
    t->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i)
        for (int j = 0; j < linhas.at(i).size() && j < t->columnCount(); ++j)
            t->setItem(i, j, new QTableWidgetItem(linhas.at(i).at(j)));
    if (!linhas.isEmpty())
        t->setCurrentCell(qBound(0, atual, int(linhas.size()) - 1), 0);
}

std::pair<QPushButton*, QPushButton*> barraConfirmaFecha(QWidget* dialogo, QBoxLayout* layout)
{
    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* confirma = botaoBarra(dialogo, barra, "bConfirma", QStringLiteral("&Confirma"));
    auto* fecha = botaoBarra(dialogo, barra, "bFecha", QStringLiteral("&Fecha"));
    fecha->setToolTip(QStringLiteral("Fecha"));
    layout->addLayout(barra);
    return { confirma, fecha };
}

} // namespace ListasPGR

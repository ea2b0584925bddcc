/*
 * Builds and works a table with a check box in column 0 and the caller's texts from column 1 on.
 * adiciona stores a key in the check cell and marcados returns the keys of the checked rows, so
 * callers can deal in keys instead of row numbers.
 */
#include "contracts/screens/GradeMarcacao.h"

#include "core/Aguarde.h"

#include <QHeaderView>
#include <QTableWidget>

namespace GradeMarcacao {

QTableWidget* cria(QWidget* pai, const QString& nome, const QStringList& titulos)
{
    // One column more than the titles, for "Sel": two titles give three columns.
    auto* g = new QTableWidget(0, int(titulos.size()) + 1, pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(QStringList { QStringLiteral("Sel") } + titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setColumnWidth(0, 40);
    g->setColumnWidth(1, 70);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

void adiciona(QTableWidget* g, const QString& chave, const QStringList& textos)
{
    const int r = g->rowCount();
    g->insertRow(r);
    auto* sel = new QTableWidgetItem;
    sel->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    sel->setCheckState(Qt::Unchecked);
    // The key is not displayed; chave reads it back from this cell.
    sel->setData(Qt::UserRole, chave);
    g->setItem(r, 0, sel);
    for (int i = 0; i < textos.size(); ++i)
        g->setItem(r, i + 1, new QTableWidgetItem(textos[i]));
    // The first row added becomes current; later ones leave the selection alone.
    if (r == 0)
        g->setCurrentCell(0, 1);
}

QString chave(const QTableWidget* g, int linha)
{
    return g->item(linha, 0)->data(Qt::UserRole).toString();
}

QStringList marcados(const QTableWidget* g)
{
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0)->checkState() == Qt::Checked)
            l << chave(g, r);
    return l;
}

void marcaTodos(QTableWidget* g, bool marcado)
{
    Geral::Aguarde(QStringLiteral("Processando..."));
    // Remembered so the cursor returns to the same row, in the first text column.
    const int atual = g->currentRow();
    for (int r = 0; r < g->rowCount(); ++r)
        g->item(r, 0)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    if (atual >= 0)
        g->setCurrentCell(atual, 1);
    Geral::Aguarde(QString());
}

void procura(QTableWidget* g, const QString& texto, int coluna)
{
    if (texto.isEmpty())
        return;
    // The first case-sensitive prefix match wins; without one the current cell stays.
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, coluna)->text().startsWith(texto)) {
            g->setCurrentCell(r, coluna);
            return;
        }
}

} // namespace GradeMarcacao

#pragma once
// Pieces the PGR screens share: the read-only lists with a column taking
// the room left, filled row by row, and the "&Confirma" / "&Fecha" bar of
// their small dialogs.

#include <QList>
#include <QStringList>

#include <utility>

class QBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ListasPGR {

// A list named `nome` whose column `coluna` takes the room the others leave.
QTableWidget* lista(QWidget* pai, const char* nome, const QStringList& titulos, int coluna = 1);
// Replaces the rows and makes `atual` (within range) the current one.
void preenche(QTableWidget* t, const QList<QStringList>& linhas, int atual = 0);
// The bar at the foot of a dialog: "&Confirma" (bConfirma) and "&Fecha"
// (bFecha, hint "Fecha") on the right.
std::pair<QPushButton*, QPushButton*> barraConfirmaFecha(QWidget* dialogo, QBoxLayout* layout);

} // namespace ListasPGR

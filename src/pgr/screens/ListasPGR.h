#pragma once
// Pieces the PGR screens share: the read-only lists with a column taking
// the room left, filled row by row, their two-level titles (a band's title
// over a run of columns), and the "&Confirma" / "&Fecha" bar of their small
// dialogs.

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
// A title over the adjacent columns `primeira` to `ultima`.
struct Faixa {
    int primeira = 0;
    int ultima = 0;
    QString titulo;
};
// Gives `t` a two-level header: each band's title over its columns' own
// titles; a column of no band shows its title over both levels. Call it
// before other settings of the header's sections: it puts a new header,
// keeping the old one's section sizes, resize modes and minimum size.
void faixas(QTableWidget* t, const QList<Faixa>& faixas);
// The band title over column `coluna` of `t`; empty when none.
QString faixa(const QTableWidget* t, int coluna);

// The bar at the foot of a dialog: "&Confirma" (bConfirma) and "&Fecha"
// (bFecha, hint "Fecha") on the right.
std::pair<QPushButton*, QPushButton*> barraConfirmaFecha(QWidget* dialogo, QBoxLayout* layout);

} // namespace ListasPGR

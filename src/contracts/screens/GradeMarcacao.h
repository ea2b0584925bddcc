#pragma once
// The tick lists of the contract screens (scope exams, the readjustment's
// clients and exams): a "Sel" tick column, then the row's texts, each row
// keyed by a text code.

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace GradeMarcacao {

QTableWidget* cria(QWidget* pai, const QString& nome, const QStringList& titulos);
// A row unticked, `chave` its key.
void adiciona(QTableWidget* g, const QString& chave, const QStringList& textos);
// The keys of the ticked rows, in the grid's order.
QStringList marcados(const QTableWidget* g);
// The key and texts of a row.
QString chave(const QTableWidget* g, int linha);
// Ticks or unticks every row (wait window "Processando..."), the current row kept.
void marcaTodos(QTableWidget* g, bool marcado);
// Moves to the first row whose text in `coluna` begins with `texto`
// (case respected); an empty text does nothing.
void procura(QTableWidget* g, const QString& texto, int coluna);

} // namespace GradeMarcacao

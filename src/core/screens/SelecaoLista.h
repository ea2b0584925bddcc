#pragma once
// The check list of the multi-select dialogs (sectors and functions of a
// client, the clients of a billing run): a grid with a tick column,
// "Código" and a name column, the "Procura:" box that moves to the first
// name beginning with the text, and "&Limpar Seleção". Also the
// listing-only form of the consultations.

#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QLineEdit;
class QPushButton;
class QTableWidget;
class RegistryScreen;
class TDMBase;

namespace SelecaoLista {

// One row: its code and its name; `marcado` is its tick.
struct Item {
    int codigo = 0;
    QString descricao;
    bool marcado = false;
};

struct Controles {
    QTableWidget* grade;
    QLineEdit* procura;
    QPushButton* todos;
};
// `tituloNome` heads the name column. The close button ("Fecha") runs
// `aoFechar`, or rejects the dialog when there is none.
Controles monta(QDialog* dialogo, const QString& nomeGrade, const QString& textoTodos,
    const QString& tituloNome = QStringLiteral("Descrição"), std::function<void()> aoFechar = {});
// Rows not yet listed are added with their tick, then the list is sorted by
// name.
void preenche(QTableWidget* grade, const QList<Item>& itens);
// The ticked rows, in the grid's order.
QList<Item> ticados(QTableWidget* grade);
// Every row with its tick.
QList<Item> todos(QTableWidget* grade);
// Ticks or unticks every row (wait window "Processando..."); the current row
// stays current.
void marcaTodos(QTableWidget* grade, bool marcado);
// First row whose name begins with the text (case-blind); -1 when none.
int procura(QTableWidget* grade, const QString& texto);
// The consultation forms: no maintenance tab and no maintenance buttons.
void soListagem(RegistryScreen* tela);

} // namespace SelecaoLista

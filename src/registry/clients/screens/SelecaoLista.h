#pragma once
// The check list shared by the sector and function multi-selects (internal
// to this folder): a grid with a tick column, "Código" and "Descrição", the
// "Procura:" box that moves to the first name beginning with the text, and
// "&Limpar Seleção". Also the listing-only form of the consultations.

#include "registry/clients/SetoresFuncoesRegras.h"

class QDialog;
class QLineEdit;
class QPushButton;
class QTableWidget;
class RegistryScreen;
class TDMBase;

namespace SelecaoLista {

struct Controles {
    QTableWidget* grade;
    QLineEdit* procura;
    QPushButton* todos;
};
Controles monta(QDialog* dialogo, const QString& nomeGrade, const QString& textoTodos);
// Rows not yet listed are added unticked, then the list is sorted by name.
void preenche(QTableWidget* grade, const QList<SetoresFuncoesRegras::ItemSelecionado>& itens);
SetoresFuncoesRegras::Selecao ticados(QTableWidget* grade);
// First row whose name begins with the text (case-blind); -1 when none.
int procura(QTableWidget* grade, const QString& texto);
// The consultation forms: no maintenance tab and no maintenance buttons.
void soListagem(RegistryScreen* tela);

} // namespace SelecaoLista

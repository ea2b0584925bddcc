#pragma once
// The small pieces the scope screen and its dialogs build their lists and
// buttons from: a button that is never the default, and a read-only grid
// that selects whole rows.

#include <QString>
#include <QStringList>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ElementosTela {

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto);
// Columns titled `colunas`, the last one stretching; `dica` as its tool tip.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& colunas, const QString& dica = QString());
// A dialog's bottom row, at the right: the action button `acao` (the default
// button when `padrao`) and "&Fecha" (hint "Fecha"), which rejects the dialog.
QHBoxLayout* linhaAcaoEFecha(
    QDialog* d, const char* nome, const QString& texto, bool padrao, QPushButton*& acao, QPushButton*& fecha);
// Row `linha` of `t` from `textos`, one plain item per column.
void poe(QTableWidget* t, int linha, const QStringList& textos);

} // namespace ElementosTela

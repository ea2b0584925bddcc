#pragma once
// Pieces the separate entries and the receipt screens share: a named
// button, a read-only list of whole rows, and the refusal of closing with a
// pending edit.

#include <QString>
#include <QStringList>

class QBoxLayout;
class QPushButton;
class QTableWidget;

namespace PecasTelas {

QPushButton* botao(const char* nome, const QString& texto);
QTableWidget* grade(const char* nome, const QStringList& colunas);
// "&Inclui", "&Altera", "&Elimina", "&Grava" and "&Cancela" in a row
// added to `v`, named bbInclui<sufixo> ... bbCancela<sufixo>.
struct BotoesEdicao {
    QPushButton *inclui, *altera, *elimina, *grava, *cancela;
};
BotoesEdicao botoesEdicao(QBoxLayout* v, const char* sufixo = "");
// "Edição pendende. Grave ou Cancele a edição".
QString edicaoPendente();

} // namespace PecasTelas

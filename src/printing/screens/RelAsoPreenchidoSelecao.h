#pragma once
// The picker of the saved ASO entries of unregistered persons: the rows by
// name and date (or by date and name, without the search), "Procurar:" by a
// part of the name with case and accents ignored, "&Confirma" (or a double
// click) hands the current row over after the operator agrees, "&Elimina"
// deletes it after the question and reports a failed delete.

#include "printing/AsoPreenchido.h"

#include <QDialog>
#include <QVector>

#include <optional>

class QButtonGroup;
class QLineEdit;
class QLabel;
class QTableWidget;
class TDMBase;

class TfrmRelAsoPreenchidoSelecao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelAsoPreenchidoSelecao(TDMBase& dm, QWidget* parent = nullptr);

    // Lists the rows again by the order and the search.
    void recarrega();
    // "&Confirma": true when the current row was chosen (the dialog accepts).
    bool confirma();
    // "&Elimina": true when the current row was deleted.
    bool elimina();
    // The entry chosen by "&Confirma".
    const std::optional<AsoPreenchido::Registro>& escolhido() const { return m_escolhido; }

private:
    const AsoPreenchido::Registro* atual() const;

    TDMBase& m_dm;
    QButtonGroup* m_ordem = nullptr;
    QLabel* lProcura = nullptr;
    QLineEdit* edProcura = nullptr;
    QTableWidget* grid = nullptr;
    QVector<AsoPreenchido::Registro> m_linhas;
    std::optional<AsoPreenchido::Registro> m_escolhido;
};

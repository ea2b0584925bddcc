#pragma once
// The masked password prompt that every gate asking a password uses
// (`Geral2::InputSenha`, and `Geral2::InputBoxPass` over it): a small fixed
// dialog laid out in dialog units of its font, the prompt above an edit box
// of at most 20 characters shown as "*", and "Ok" / "Cancelar". It is
// centred on the window it belongs to (the active window when none is given).

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmInputSenha : public QDialog {
    Q_OBJECT
public:
    TfrmInputSenha(const QString& titulo, const QString& rotulo, const QString& valor, QWidget* parent = nullptr);

    QString texto() const;

    QLabel* lRotulo;
    QLineEdit* edtSenha;
    QPushButton* bbOk;
    QPushButton* bbCancelar;

protected:
    void showEvent(QShowEvent* e) override;
};

namespace Geral2 {

// True and the typed text in `valor` when confirmed; false (and `valor`
// unchanged) when cancelled.
bool InputSenha(const QString& titulo, const QString& rotulo, QString& valor, QWidget* parent = nullptr);
// The typed text, or `padrao` when cancelled.
QString InputBoxPass(const QString& titulo, const QString& rotulo, const QString& padrao, QWidget* parent = nullptr);

} // namespace Geral2

#pragma once
// The alert window `TfrmAlerta` and Geral::Alerta: a modal notice with a
// title, a message, an optional picture and "&Ok"; the result tells whether
// the operator confirmed (Ok) or not (close button or Esc). The start-up's
// not-adjusted gate and the screens call it. The presenter can be replaced
// (tests); the default one shows the window.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

class TfrmAlerta : public QDialog {
    Q_OBJECT
public:
    TfrmAlerta(QWidget* owner, const QString& titulo, const QString& mensagem);

    QString Parametro1; // title
    QString Parametro2; // message
    int tag() const { return m_tag; }

    QTextEdit* mTitulo;
    QTextEdit* mAlerta;
    QWidget* pAlerta;
    QWidget* pImagem;
    QPushButton* bbConfirma;
    QPushButton* LMDButton1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_tag = 0;
};

namespace Geral {

using ApresentadorAlerta = std::function<bool(const QString& titulo, const QString& mensagem, bool imagem)>;
// Replaces the presenter; returns the previous one (empty = the window).
ApresentadorAlerta instalaApresentadorAlerta(ApresentadorAlerta apresentador);

bool Alerta(const QString& titulo, const QString& mensagem, bool mostraImagem);

// The eSocial notice: a title and a message about an eSocial rule. Shown as
// the alert window (without picture) until the eSocial subsystem installs
// its own presenter; the result is Alerta's.
using ApresentadorAlertaeSocial = std::function<bool(const QString& titulo, const QString& mensagem)>;
ApresentadorAlertaeSocial instalaApresentadorAlertaeSocial(ApresentadorAlertaeSocial apresentador);
bool AlertaeSocial(const QString& titulo, const QString& mensagem);

} // namespace Geral

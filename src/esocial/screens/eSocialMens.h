#pragma once
// The eSocial procedure alert `TfrmeSocialMens`: a borderless window that
// tells the operator, in large type, what must be done before an eSocial
// step can go on. Opened only through Geral::AlertaeSocial (the opener
// registry's "TfrmeSocialMens"); two read-only boxes, closed by its close
// button or Esc.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

class TfrmeSocialMens : public QDialog {
    Q_OBJECT
public:
    TfrmeSocialMens(QWidget* owner, const QString& parametro1, const QString& parametro2);

    QString Parametro1; // the title
    QString Parametro2; // the message
    int tag() const { return m_tag; }

    QWidget* pCabecalho;
    QLabel* lTitulo;
    QPushButton* bSair;
    QWidget* pTitulo;
    QTextEdit* reTitulo;
    QWidget* pMensagem;
    QTextEdit* reMensagem;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int m_tag = 0;
};

#pragma once
// The three small dialogs of the scope screen's base-year tab: the
// description of a client's first base year (TfrmFormatacaoPCMSOManut), the
// period of the last one (TfrmEscopoPcmsoDataFinal) and the type of
// revision (TfrmEscopoPcmsoTipo). Each works on the client and base-year row
// it is given and writes through AnosBase; a refusal or a database failure
// is shown and the dialog stays open, so nothing reads as saved that was
// not. Accepted after a save.

#include "pcmso/AnosBase.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
namespace zk::grid {
class DateEdit;
}

// Enter moves to the next control, Esc closes; "&Cancela" and "Fecha" close
// without saving.
class DialogoAnoBase : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The bottom row: "&Grava", "&Cancela" and the close button.
    void botoes(class QBoxLayout* l);
    virtual void grava() = 0;
    // Shows a failure of the save: a refusal with the focus on `campo`,
    // another desk's change, or a database error.
    void mostraFalha(const std::exception_ptr& e, QWidget* campo = nullptr);

public:
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
    QPushButton* bbFecha = nullptr;
};

class TfrmFormatacaoPCMSOManut : public DialogoAnoBase {
    Q_OBJECT
public:
    TfrmFormatacaoPCMSOManut(
        zk::data::Connection& c, int idCliente, const QString& razaoSocial, QWidget* parent = nullptr);
    QLineEdit* dbeDescricao;
    int idCriado() const { return m_id; }

protected:
    void grava() override;

private:
    zk::data::Connection& m_c;
    int m_cliente;
    int m_id = 0;
};

class TfrmEscopoPcmsoDataFinal : public DialogoAnoBase {
    Q_OBJECT
public:
    TfrmEscopoPcmsoDataFinal(zk::data::Connection& c, const AnosBase::AnoBase& ano, QWidget* parent = nullptr);
    zk::grid::DateEdit* DataInicioPCMSO;
    zk::grid::DateEdit* DataFinalPCMSO;

protected:
    void grava() override;
    void showEvent(QShowEvent* e) override;

private:
    zk::data::Connection& m_c;
    AnosBase::AnoBase m_ano;
};

class TfrmEscopoPcmsoTipo : public DialogoAnoBase {
    Q_OBJECT
public:
    TfrmEscopoPcmsoTipo(zk::data::Connection& c, const AnosBase::AnoBase& ano, QWidget* parent = nullptr);
    QRadioButton* rbElaboracao;
    QRadioButton* rbAtualizacao;

protected:
    void grava() override;

private:
    zk::data::Connection& m_c;
    AnosBase::AnoBase m_ano;
};

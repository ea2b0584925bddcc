#pragma once
// The dismissal without exam (`TfrmEmpregadosDemitirMens`: the warning,
// "&Avançar", the question, the write) and the cancel of a dismissal
// (`TfrmEmpregadoCadCancelaDemissao`, the dialog that returns the choice,
// and `cancelaDemissao`, the whole cancel of one dismissed employee).

#include "registry/employees/Demissao.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

// Dismisses employee `empregado` without exam.
class TfrmEmpregadosDemitirMens : public QDialog {
    Q_OBJECT
public:
    TfrmEmpregadosDemitirMens(TDMBase& dm, int empregado, QWidget* parent = nullptr);
    QPushButton* bbAvancar = nullptr;
    QLabel* lAviso = nullptr;

    void avanca();

private:
    TDMBase& m_dm;
    int m_empregado = 0;
};

// "Cancelamento da Demissão": the form of readmission and its date. No
// transaction is open while it waits.
class TfrmEmpregadoCadCancelaDemissao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadoCadCancelaDemissao(TDMBase& dm, QWidget* parent = nullptr);
    QRadioButton* rbSimples = nullptr;
    QRadioButton* rbReadmissao = nullptr;
    QLabel* lDataReadmissao = nullptr;
    zk::grid::DateEdit* edtDataReadmissao = nullptr;
    QPushButton* bbConfirma = nullptr;

    void confirma();
    // What the caller reads after the dialog closed.
    bool confirmado() const { return m_confirmado; }
    int item() const;
    QDate dataReadmissao() const;

    struct Escolha {
        Demissao::Acao acao = Demissao::Nenhuma;
        QDate dataReadmissao;
    };
    // Shows the dialog modally and returns the choice (Nenhuma: closed).
    static Escolha pergunta(TDMBase& dm, QWidget* parent);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostraData();
    bool m_confirmado = false;
};

// The cancel of the dismissed employee (his own client and number): the
// dialog, the question, the write in one transaction, the messages. True
// when the cancel was done. `escolhe` replaces the dialog (tests).
bool cancelaDemissao(TDMBase& dm, QWidget* parent, int idCliente, int codigo, const QString& nome,
    std::function<TfrmEmpregadoCadCancelaDemissao::Escolha()> escolhe = {});

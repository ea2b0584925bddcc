#pragma once
// The two small dialogs of a settlement: the payment form (cash, cheque or
// card, with the cheque's number, current account, bank and branch), kept by
// the payables screen while it lives so the last choice stays chosen, and the
// partial-payment warning, which goes on only with "&Avançar".
#include "finance/Pagar.h"

#include <QDialog>

#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class TDMBase;

namespace zk::grid {
class LookupBox;
}

class TfrmFluxoCaixaFormaPgto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFluxoCaixaFormaPgto(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmFluxoCaixaFormaPgto() override;
    // 1 after "&Confirma", 0 otherwise.
    int tag() const { return m_tag; }
    // The form as confirmed (read after the dialog closed with tag 1).
    Pagar::Forma forma() const;
    // Shows the dialog modally: the form confirmed, nothing when closed.
    std::optional<Pagar::Forma> pergunta();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mudaForma();
    void confirma();

    TDMBase& m_dm;
    int m_tag = 0;
    QRadioButton* rbDinheiro = nullptr;
    QRadioButton* rbCheque = nullptr;
    QRadioButton* rbCartao = nullptr;
    QGroupBox* gbCheque = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtConta = nullptr;
    zk::grid::LookupBox* edtBanco = nullptr;
    QLineEdit* edtAgencia = nullptr;
};

class TfrmPagarCadMensParcial : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPagarCadMensParcial(QWidget* parent = nullptr);
    int tag() const { return m_tag; }
    // Shows the warning modally: true after "&Avançar".
    static bool avanca(QWidget* parent);

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_tag = 0;
};

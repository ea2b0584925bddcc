#pragma once
// TfrmPagarCadRateio, "Contas a Pagar - Baixa com Rateio": the settlement of
// a payable whose history is apportioned, one share per cost centre by the
// history's percentages, the last share taking the rounding's remainder.
// Opened modally by the payables screen with the payable as typed there and
// its payment-form dialog; accepted once settled.
#include "finance/Pagar.h"

#include <QDialog>

class CaixaMoeda;
class QLabel;
class QTableWidget;
class TDMBase;
class TfrmFluxoCaixaFormaPgto;

class TfrmPagarCadRateio : public QDialog {
    Q_OBJECT
public:
    TfrmPagarCadRateio(TDMBase& dm, const Pagar::Titulo& titulo, const QVariantMap& carregado,
        TfrmFluxoCaixaFormaPgto& forma, QWidget* parent = nullptr);
    ~TfrmPagarCadRateio() override;
    const QList<Pagar::Cota>& cotas() const { return m_cotas; }
    // Computes the shares from the amounts shown; false after the check's
    // message (the shares stay as they were).
    bool calcula();

private:
    Pagar::Montantes montantes() const;
    void grava();

    TDMBase& m_dm;
    Pagar::Titulo m_titulo;
    QVariantMap m_carregado;
    TfrmFluxoCaixaFormaPgto& m_forma;
    QList<Pagar::Cota> m_cotas;
    QLabel* lValorRateio = nullptr;
    CaixaMoeda* edtMulta = nullptr;
    CaixaMoeda* edtJuros = nullptr;
    CaixaMoeda* edtDesconto = nullptr;
    CaixaMoeda* edtOutros = nullptr;
    QTableWidget* dbgRateio = nullptr;
};

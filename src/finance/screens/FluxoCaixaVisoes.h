#pragma once
// The cash book's read-only dialogs: the colour legend, the apportionment
// of a movement and the rows of its settlement with their sums.
#include "finance/ListaCaixa.h"

#include <QDialog>

class TDMBase;

// TfrmFluxoCaixaLegenda, "Legenda do Fluxo de Caixa".
class TfrmFluxoCaixaLegenda : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFluxoCaixaLegenda(QWidget* parent = nullptr);
};

// TfrmFluxoCaixaCadVisRateio, "Visualização do Rateio": the shares of the
// apportioned settlement of the list's row `linha`.
class TfrmFluxoCaixaCadVisRateio : public QDialog {
    Q_OBJECT
public:
    TfrmFluxoCaixaCadVisRateio(TDMBase& dm, const Caixa::Linha& linha, QWidget* parent = nullptr);
};

// TfrmFluxoCaixaCadDetalhes, "Detalhes do Lançamento": the rows of the
// settlement of the list's row `linha`.
class TfrmFluxoCaixaCadDetalhes : public QDialog {
    Q_OBJECT
public:
    TfrmFluxoCaixaCadDetalhes(TDMBase& dm, const Caixa::Linha& linha, QWidget* parent = nullptr);
};

#pragma once
// TfrmRelContasAPagar, "Contas A Pagar": the open payables by due date with
// the days open or overdue; TfrmRelContasPagas, "Contas Pagas": the
// cash-book rows that settled payables by payment date. Both print one of
// their groupings with subtotals and a total.
#include "finance/screens/RelFiltroPagar.h"

class TfrmRelContasAPagar : public TfrmRelFiltroPagar {
    Q_OBJECT
public:
    explicit TfrmRelContasAPagar(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void confirma() override;
};

class TfrmRelContasPagas : public TfrmRelFiltroPagar {
    Q_OBJECT
public:
    explicit TfrmRelContasPagas(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void confirma() override;
};

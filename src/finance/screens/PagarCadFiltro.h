#pragma once
// TfrmPagarCadFiltro, "Filtro do Contas a Pagar": the period and the
// supplier, account, cost centre and history of the payables screen's list.
// "Confirma" gives the screen its new criteria (and clears its marks).
#include "finance/Pagar.h"
#include "finance/screens/PecasPagar.h"

#include <QDialog>

class TDMBase;
class TfrmPagarCad;

namespace zk::grid {
class DateEdit;
}

class TfrmPagarCadFiltro : public QDialog {
    Q_OBJECT
public:
    TfrmPagarCadFiltro(TDMBase& dm, TfrmPagarCad& tela, QWidget* parent = nullptr);
    ~TfrmPagarCadFiltro() override;

private:
    bool confereDatas(bool inicial);
    void confirma();

    TDMBase& m_dm;
    TfrmPagarCad& m_tela;
    PecasPagar::FiltroCadastros m_cadastros;
    zk::grid::DateEdit* dtInicial = nullptr;
    zk::grid::DateEdit* dtFinal = nullptr;
};

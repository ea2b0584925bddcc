#pragma once
// TfrmFluxoCaixaCadFiltro, "Filtro do Fluxo de Caixa": the launch period,
// the supplier, account, cost centre and history, the origin and the
// grouping of the cash book's list. "Confirma" gives the screen its new
// criteria.
#include "finance/screens/PecasPagar.h"

#include <QDialog>

class QComboBox;
class TDMBase;
class TfrmFluxoCaixaCad;

namespace zk::grid {
class DateEdit;
}

class TfrmFluxoCaixaCadFiltro : public QDialog {
    Q_OBJECT
public:
    TfrmFluxoCaixaCadFiltro(TDMBase& dm, TfrmFluxoCaixaCad& tela, QWidget* parent = nullptr);
    ~TfrmFluxoCaixaCadFiltro() override;

private:
    void confirma();

    TDMBase& m_dm;
    TfrmFluxoCaixaCad& m_tela;
    PecasPagar::FiltroCadastros m_cadastros;
    zk::grid::DateEdit* dtInicial = nullptr;
    zk::grid::DateEdit* dtFinal = nullptr;
    QComboBox* cbOrigem = nullptr;
    QComboBox* cbAgrupar = nullptr;
};

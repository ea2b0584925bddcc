#pragma once
// The change of a cash-book movement's account, supplier, history and cost
// centre, carried over its whole settlement. A refused or failed save keeps
// the dialog open with the typed values.
#include <QDialog>
#include <QVariantMap>

class TDMBase;

namespace zk::grid {
class LookupBox;
}

class TfrmFluxoCaixaAlt : public QDialog {
    Q_OBJECT
public:
    // The movement `codigo` of the selected company, loaded now.
    TfrmFluxoCaixaAlt(TDMBase& dm, int codigo, QWidget* parent = nullptr);
    ~TfrmFluxoCaixaAlt() override;

private:
    void confirma();

    TDMBase& m_dm;
    QVariantMap m_carregado;
    zk::grid::LookupBox* edtConta = nullptr;
    zk::grid::LookupBox* edtFornecedor = nullptr;
    zk::grid::LookupBox* edtHistorico = nullptr;
    zk::grid::LookupBox* edtCentroCusto = nullptr;
};

#pragma once
// `TfrmFuncoesEmpresaCad`: the staff positions of the clinic's own company
// (table EMPRESA_FUNCAO, rows of TDMBase::IdEmpresaSel) on the
// registry-screen pattern, and the position picker of the staff screen
// ("&Seleção" hands the code to TDMBase::IdFuncaoEmpresaSel). Saving needs a
// description; the database refuses deleting a position that staff still
// uses, which shows "Eliminação não processada.".

#include "core/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmFuncoesEmpresaCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmFuncoesEmpresaCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    ListaImpressao montaImpressao() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    QLineEdit* dbeDescricao;
};

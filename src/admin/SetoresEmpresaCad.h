#pragma once
// `TfrmSetoresEmpresaCad`: the departments of the clinic's own company
// (table SETORES, rows of TDMBase::IdEmpresaSel) on the registry-screen
// pattern, and the department picker of the staff screen ("&Seleção" hands
// the code to TDMBase::IdSetorEmpresaSel). Saving needs a description; the
// database refuses deleting a department that staff still uses, which shows
// "Eliminação não processada.".

#include "core/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmSetoresEmpresaCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmSetoresEmpresaCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    QLineEdit* dbeDescricao;
};

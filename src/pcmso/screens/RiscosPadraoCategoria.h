#pragma once
// The category registry of the standard risk list `TfrmRiscosPadraoCategoria`
// ("Cadastro de Categorias") over RISCOS_PADRAO_CATEGORIA, also the picker
// of the inclusion dialog (result in TDMBase::IdCategoriaRiscosPadrao). A
// search text lists the categories whose description holds it; a category
// filed under by a standard agent is not deleted.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmRiscosPadraoCategoria : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmRiscosPadraoCategoria(TDMBase& dm, QWidget* parent = nullptr);

protected:
    QWidget* primeiroCampo() const override { return dbeDescricao; }
    bool validaGravacao() override;
    void duploClique() override;

private:
    TDMBase& m_dm;
    QLineEdit* dbeDescricao = nullptr;
};

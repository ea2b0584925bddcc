#pragma once
// The exam categories' registry `TfrmCategoriaExames` ("Cadastro de
// Categoria de Exames"): opened from the main window for maintenance and by
// the exam catalogue as a picker (IdCategoriaExamesSel). The duplicate rule
// and the reference check are CategoriasExames' rules.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmCategoriaExames : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmCategoriaExames(TDMBase& dm, QWidget* parent = nullptr);

    // The description of the row when "&Altera" was pressed.
    QString DescChecaAlteracao;

protected:
    QWidget* primeiroCampo() const override;
    void aoAlterar() override;
    bool validaGravacao() override;

private:
    TDMBase& m_dm;
    QLineEdit* dbeDescricao = nullptr;
};

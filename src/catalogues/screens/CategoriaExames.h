#pragma once
// The exam categories' registry `TfrmCategoriaExames` ("Cadastro de
// Categoria de Exames"): opened from the main window for maintenance and by
// the exam catalogue as a picker (Chaves::CategoriasExames). The duplicate rule
// and the reference check are CategoriasExames' rules.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmCategoriaExames : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmCategoriaExames(TDMBase& dm, QWidget* parent = nullptr);
    // The category chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

    // The description of the row when "&Altera" was pressed.
    QString DescChecaAlteracao;

protected:
    QWidget* primeiroCampo() const override;
    void aoAlterar() override;
    bool validaGravacao() override;

private:
    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao = nullptr;
};

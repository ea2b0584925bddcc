#pragma once
// `TfrmCadResponsaveis`: the responsibles (table RESPONSAVEIS, who answers
// for an exam) on the registry-screen pattern, also the picker of the
// record and exam screens: "&Seleção" gives the key back
// (Chaves::Responsaveis). Up to six typed digits search the code, any
// other text the name. A responsible that a record or a record's exam line
// names cannot be deleted. The screen has no right of its own.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmCadResponsaveis : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmCadResponsaveis(TDMBase& dm, QWidget* parent = nullptr);
    // The key chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeNome = nullptr;
};

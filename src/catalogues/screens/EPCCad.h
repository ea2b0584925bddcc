#pragma once
// The collective protective equipment registry `TfrmEPCCad` ("Cadastro de
// EPCs"): opened from the main window for maintenance and as a picker
// (Chaves::Epcs). A plain member of the registry pattern; an emptied search
// text keeps the last list.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmEPCCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmEPCCad(TDMBase& dm, QWidget* parent = nullptr);
    // The equipment chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    QWidget* primeiroCampo() const override;
    bool validaGravacao() override;

private:
    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao = nullptr;
};

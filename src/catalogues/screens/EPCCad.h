#pragma once
// The collective protective equipment registry `TfrmEPCCad` ("Cadastro de
// EPCs"): opened from the main window for maintenance and as a picker
// (IdEpcSel). A plain member of the registry pattern; an emptied search
// text keeps the last list.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmEPCCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmEPCCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    QWidget* primeiroCampo() const override;
    bool validaGravacao() override;

private:
    TDMBase& m_dm;
    QLineEdit* dbeDescricao = nullptr;
};

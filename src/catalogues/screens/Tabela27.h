#pragma once
// The eSocial table-27 picker `TfrmeSocial_Tabela27` ("Tabela 27 -
// Procedimentos Diagnósticos"): the diagnostic procedures, searched by code
// or description anywhere in the text; "&Seleção" hands the code over in
// IdProcedimentoSel. The table comes with the database and is not edited here.

#include "core/screens/RegistryScreen.h"

class TDMBase;

class TfrmeSocial_Tabela27 : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela27(TDMBase& dm, QWidget* parent = nullptr);

private:
    TDMBase& m_dm;
};

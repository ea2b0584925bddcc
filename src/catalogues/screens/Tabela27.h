#pragma once
// The eSocial table-27 picker `TfrmeSocial_Tabela27` ("Tabela 27 -
// Procedimentos Diagnósticos"): the diagnostic procedures, searched by code
// or description anywhere in the text; "&Seleção" gives the code back
// (Chaves::Procedimentos). The table comes with the database and is not edited here.

#include "core/screens/RegistryScreen.h"

class TDMBase;

class TfrmeSocial_Tabela27 : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmeSocial_Tabela27(TDMBase& dm, QWidget* parent = nullptr);
    // The code chosen with "&Seleção"; nothing when none was.
    std::optional<QString> saida() const { return m_escolhido; }

private:
    TDMBase& m_dm;
    std::optional<QString> m_escolhido;
};

#pragma once
// `TfrmGrupoeSocial`: the eSocial client groups (table GRUPO_ESOCIAL) on the
// registry-screen pattern, with the groups and their clients as its printout.
// Descriptions are short folder names checked by GrupoeSocialRegras; a group
// that any client uses cannot be deleted. As the client registry's picker,
// "&Seleção" hands the id to Selecao::IdGrupoeSocialSel, which the screen
// clears when it opens so that closing without a choice hands back 0.
// registraTelaGrupoeSocial() puts it into the opener registry.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmGrupoeSocial : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmGrupoeSocial(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void antesDeAbrir() override;
    void aoAlterar() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    ListaImpressao montaImpressao() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    QLineEdit* dbeDescricao;
};

// Registers "TfrmGrupoeSocial"; opened from the client screen it shows
// "&Seleção".
void registraTelaGrupoeSocial();

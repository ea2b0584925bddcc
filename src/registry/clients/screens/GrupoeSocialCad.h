#pragma once
// `TfrmGrupoeSocial`: the eSocial client groups (table GRUPO_ESOCIAL) on the
// registry-screen pattern, with the groups and their clients as its printout.
// Descriptions are short folder names checked by GrupoeSocialRegras; a group
// that any client uses cannot be deleted. As the client registry's picker,
// "&Seleção" gives the id back (Chaves::GruposESocial); closing without a
// choice gives nothing.
// registraTelaGrupoeSocial() puts it into the opener registry.

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmGrupoeSocial : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmGrupoeSocial(TDMBase& dm, QWidget* parent = nullptr);
    // The group chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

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
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao;
};

// Registers Chaves::GruposESocial; opened from the client screen it shows
// "&Seleção".
void registraTelaGrupoeSocial();

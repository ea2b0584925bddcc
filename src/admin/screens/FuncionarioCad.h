#pragma once
// `TfrmFuncionarioCad`: the clinic's own staff (table FUNCIONARIOS, rows of
// Sessao::IdEmpresaSel) on the registry-screen pattern, and the staff
// picker of the operators screen ("&Seleção" gives the code back through
// Chaves::Funcionarios). Each member needs a name, a position and a
// department; the pick buttons beside them (and the Right arrow in their
// boxes) open the positions and departments registries as pickers, the one
// beside the city the city registry; the address fills from the postcode.
// Names beside the codes are looked up on leaving a box. While no
// operator exists the maintenance tab is open without the staff right, so a
// fresh database can create the member its first SUPERVISOR needs.
// "Im&prime" opens the staff listing (TfrmFuncionariosCadImp).

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

namespace zk::grid {
class DateEdit;
class LookupBox;
}

class TfrmFuncionarioCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmFuncionarioCad(TDMBase& dm, QWidget* parent = nullptr);

    // Pick actions (also the right-arrow key in the code boxes); only while
    // the row is being edited.
    void escolheFuncao();
    void escolheSetor();
    void escolheCidade();
    // "Im&prime": the staff listing.
    void imprimeListagem();
    // The member chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;
    void showEvent(QShowEvent* e) override;

private:
    // Opens the registry `Tela` as a picker; the chosen code, or empty.
    template <class Tela> QString escolhe();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    bool m_primeiraExibicao = true;
    QLineEdit* dbeNome;
    QLineEdit* dbeCPF;
    zk::grid::DateEdit* dbeDataNasc;
    zk::grid::LookupBox* m_funcao;
    zk::grid::LookupBox* m_setor;
    zk::grid::LookupBox* m_cidade;
};

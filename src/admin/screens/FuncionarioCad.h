#pragma once
// `TfrmFuncionarioCad`: the clinic's own staff (table FUNCIONARIOS, rows of
// TDMBase::IdEmpresaSel) on the registry-screen pattern, and the staff
// picker of the operators screen ("&Seleção" hands the code to
// Selecao::IdFuncionarioSel). Each member needs a name, a position and a
// department; the pick buttons beside them open the positions and
// departments registries as pickers, the one beside the city the city
// registry. Names beside the codes are looked up on leaving a box. While no
// operator exists the maintenance tab is open without the staff right, so a
// fresh database can create the member its first SUPERVISOR needs.
// "Im&prime" opens the staff listing (TfrmFuncionariosCadImp).

#include "core/screens/RegistryScreen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDMBase;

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

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoCancelar() override;
    void aoMudarAba(int aba) override;
    void aposEliminar() override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    // The name beside each code; `validando` shows the message of a code
    // that has no row (while editing only) and keeps the focus in the box.
    bool MostraFuncao(bool validando);
    bool MostraSetor(bool validando);
    bool MostraCidade(bool validando);
    void mostraNomes();
    void mostraDataNasc();
    void focaDepois(QLineEdit* caixa);

    TDMBase& m_dm;
    bool m_primeiraExibicao = true;
    QLineEdit* dbeNome;
    QLineEdit* dbeMatricula;
    QLineEdit* dbeIdentidade;
    QLineEdit* dbeCodigoFuncao;
    QToolButton* bbFuncao;
    QLabel* lFuncao;
    QLineEdit* dbeCodigoSetor;
    QToolButton* bbSetor;
    QLabel* lSetor;
    QLineEdit* dbeCPF;
    QLineEdit* dbeEndereco;
    QLineEdit* dbeDataNasc;
    QLineEdit* dbeBairro;
    QLineEdit* dbeCEP;
    QComboBox* dbeEstado;
    QLineEdit* dbeCidade;
    QToolButton* bbCidade;
    QLabel* lCidade;
    QLineEdit* dbeQtdFilhos;
    QLineEdit* dbeTelefone;
    QLineEdit* dbeEscolaridade;
    QComboBox* dbeSexo;
    QComboBox* dbeEstadoCivil;
};

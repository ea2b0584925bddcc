#pragma once
// `TfrmRepresentanteCad`: the sales representatives (table REPRESENTANTE) on
// the registry-screen pattern, opened as a picker by the client and one-off
// client screens ("&Seleção" hands the id to Selecao::IdRepresentanteSel).
// A filtered search lists only the selected clinic company's
// representatives; a representative that a client uses cannot be deleted.
// The CNPJ/CPF is checked on leaving its box; the city comes from the city
// picker.

#include "core/screens/RegistryScreen.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDMBase;

class TfrmRepresentanteCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmRepresentanteCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void verificaCNPJ();
    void mostraCidade();
    void escolheCidade();

    TDMBase& m_dm;
    QLineEdit* dbeRazaoSocial;
    QLineEdit* dbeCNPJ;
    QComboBox* dbeEstado;
    QLineEdit* dbeCidade;
    QToolButton* bbCidade;
    QLabel* lNomeCidade;
};

#pragma once
// `TfrmRepresentanteCad`: the sales representatives (table REPRESENTANTE) on
// the registry-screen pattern, opened as a picker by the client and one-off
// client screens ("&Seleção" gives the id back, saida()).
// A filtered search lists only the selected clinic company's
// representatives; a representative that a client uses cannot be deleted.
// The CNPJ/CPF is checked on leaving its box; the address block fills from
// the postcode service and takes the city from the city picker.

#include "core/screens/RegistryScreen.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class TDMBase;

class TfrmRepresentanteCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmRepresentanteCad(TDMBase& dm, QWidget* parent = nullptr);
    // The representative chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;

private:
    void verificaCNPJ();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeRazaoSocial;
    QLineEdit* dbeCNPJ;
    QComboBox* dbeEstado;
};

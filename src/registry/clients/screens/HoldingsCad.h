#pragma once
// `TfrmHoldingsCad`: the holdings (corporate groups of clients, table
// HOLDINGS) on the registry-screen pattern, with the holding listing (the
// clients of each listed holding) as its printout. Names are unique; a
// holding that any client uses cannot be deleted. "&Seleção" gives the id back,
// saida() (client registry's picker).

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmHoldingsCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmHoldingsCad(TDMBase& dm, QWidget* parent = nullptr);
    // The holding chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void aoAlterar() override;
    bool validaGravacao() override;
    ListaImpressao montaImpressao() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao;
    QString DescChecaAlteracao;
};

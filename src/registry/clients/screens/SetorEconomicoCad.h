#pragma once
// `TfrmSetorEconomicoCad`: the economic sectors (table SETOR_ECONOMICO), the
// two-digit divisions that begin every activity code, on the
// registry-screen pattern. The code may be changed; saving refuses a code
// that another sector has. The screen closes after a delete; "&Seleção"
// gives the code back (Chaves::SetoresEconomicos).

#include "core/screens/RegistryScreen.h"

class QLineEdit;
class TDMBase;

class TfrmSetorEconomicoCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmSetorEconomicoCad(TDMBase& dm, QWidget* parent = nullptr);
    // The code chosen with "&Seleção"; nothing when none was.
    std::optional<QString> saida() const { return m_escolhido; }

protected:
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoCancelar() override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    QLineEdit* meCodigo;
    QLineEdit* dbeDescricao;
    QString CodigoPesq;
    std::optional<QString> m_escolhido;
};

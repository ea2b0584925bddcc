#pragma once
// `TfrmClienteParceiraCad`: the clients of partner firms (CLIENTE_PARCEIRA)
// on the registry-screen pattern, opened by the record editor as a picker
// (saida(), and TDMBase::IdClienteBase for the editor). A typed text
// searches by code (up to six digits), by document (more digits) or by name.

#include "core/screens/RegistryScreen.h"

#include <optional>

class QComboBox;
class QLineEdit;
class TDMBase;

namespace zk::grid {
class LookupBox;
}

class TfrmClienteParceiraCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmClienteParceiraCad(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void aposAbrir() override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    QWidget* primeiroCampo() const override;
    bool validaGravacao() override;
    QString verificaEliminacao() override;

private:
    void carregaMedicos();

    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeRazaoSocial = nullptr;
    QLineEdit* dbeCNPJ = nullptr;
    QComboBox* cbMedico = nullptr;
    zk::grid::LookupBox* m_cidade = nullptr;
};

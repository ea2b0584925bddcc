#pragma once
// `TfrmServicosCad` ("Cadastro de Serviços/Grupos de Exames"): the services
// register of the selected company on the registry pattern, guarded by the
// services right. As a picker it gives the chosen code. The code is typed
// once and fixed afterwards; the cost centre is picked from the clinic's
// cost centres, opened by name.

#include "core/screens/RegistryScreen.h"

#include <optional>

class QLineEdit;
class TDMBase;
namespace zk::grid {
class LookupBox;
}

class TfrmServicosCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmServicosCad(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<QString> saida() const { return m_escolhido; }

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void aposAbrir() override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoCarregarRegistro() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    QString verificaEliminacao() override;
    QWidget* primeiroCampo() const override;

private:
    int empresa() const;
    QString escolheCentroCusto();

    TDMBase& m_dm;
    std::optional<QString> m_escolhido;
    QLineEdit* dbeCodigo;
    QLineEdit* dbeDescricao;
    zk::grid::LookupBox* m_centro;
};

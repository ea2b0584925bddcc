#pragma once
// `TfrmBancosCad` ("Cadastro de Bancos"): the own company's bank accounts
// (BANCOS) on the registry pattern, with the agency, current account, PIX
// key and the bank's JPEG logo; a picker of ID_BANCO (saida()).

#include "core/screens/RegistryScreen.h"

#include <optional>

class CaixaImagem;
class QLineEdit;
class TDMBase;

class TfrmBancosCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmBancosCad(TDMBase& dm, QWidget* parent = nullptr);
    std::optional<int> saida() const { return m_escolhido; }
    CaixaImagem* logotipo() const { return m_logo; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoIncluir() override;
    void aoCarregarRegistro() override;
    void aoMudarEstado(bool editando) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;

private:
    TDMBase& m_dm;
    std::optional<int> m_escolhido;
    QLineEdit* dbeNome;
    CaixaImagem* m_logo;
};

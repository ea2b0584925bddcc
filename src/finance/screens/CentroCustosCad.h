#pragma once
// The two registers of a code and a description of the own company:
// `TfrmCentroCustosCad` ("Cadastro de Centro de Custos") over CENTRO_CUSTOS
// and `TfrmContasCad` ("Cadastro de Contas") over CONTAS, on the registry
// pattern and as pickers of the code (saida()).

#include "core/screens/RegistryScreen.h"

#include <optional>

class QLineEdit;
class TDMBase;

class CadastroDescricaoFinanceiro : public RegistryScreen {
    Q_OBJECT
public:
    struct Config {
        QString titulo, tabela, chave, gerador;
        int tamanho = 80;
        bool (*direito)(const TDMBase&) = nullptr;
        void (*valida)(const QString&) = nullptr;
        QString tituloVisualizador, tituloRelatorio, resumo;
    };
    CadastroDescricaoFinanceiro(TDMBase& dm, Config config, QWidget* parent);
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;
    Parametros perfil();

    TDMBase& m_dm;
    Config m_config;

private:
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao = nullptr;
};

class TfrmCentroCustosCad : public CadastroDescricaoFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCentroCustosCad(TDMBase& dm, QWidget* parent = nullptr);
    // As a picker: the chosen CODIGO, or 0 when closed without a choice.
    static int escolhe(TDMBase& dm, QWidget* parent = nullptr);

protected:
    QString verificaEliminacao() override;
};

class TfrmContasCad : public CadastroDescricaoFinanceiro {
    Q_OBJECT
public:
    explicit TfrmContasCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    QString verificaEliminacao() override;
};

#pragma once
// The agent adjustments `TfrmAgentesAjustes` ("Ajustes de Agentes"): the
// agents of every company filtered by group ("Mostrar") and searched as in
// the catalogue; two pick buttons take the list's agent as the origin A and
// the destination B, "&Ajusta Agentes" merges A into B after two questions,
// and "&Remover Agentes ..." removes, after a question and a scan that Esc
// cancels, every agent without eSocial code that nothing uses. The rules are
// in AjustesAgentes.

#include "core/screens/RegistryScreen.h"

#include "catalogues/AgentesRegras.h"

#include <optional>

class QComboBox;
class QCheckBox;
class QFrame;
class QLineEdit;
class TDMBase;

class TfrmAgentesAjustes : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmAgentesAjustes(TDMBase& dm, QWidget* parent = nullptr);

    // The picked agents (number 0: none).
    struct Escolhido {
        int id = 0;
        QChar risco;
        QString descricao;
        QString codigoEsocial;
    };
    Escolhido AgenteA() const { return m_a; }
    Escolhido AgenteB() const { return m_b; }

    void escolheOrigem(); // the upper pick button
    void escolheDestino(); // the lower one
    void ajusta(); // "&Ajusta Agentes"
    void removeNaoUtilizados();

protected:
    RegistryPesquisa::Lista listaAtual() const override;

private:
    struct Painel {
        QLineEdit* codigo;
        QLineEdit* codigoEsocial;
        QLineEdit* descricao;
        QLineEdit* risco;
        QFrame* faixa;
    };
    Painel criaPainel(const QString& titulo, const QString& prefixo, QWidget* pai, QWidget*& caixa);
    void escolhe(Escolhido& e, Painel& p);
    void mostra(const Escolhido& e, Painel& p);
    void pesquisa();

    TDMBase& m_dm;
    std::optional<AgentesRegras::Condicao> m_condicao;
    bool m_limpando = false;
    Escolhido m_a, m_b;
    Painel m_pa {}, m_pb {};
    QComboBox* rgTipoBusca = nullptr;
    QCheckBox* cgAgentesSocial = nullptr;
};

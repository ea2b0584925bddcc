#pragma once
// `CadastroDescricaoEmpresa`: the shape shared by the small registries of the
// clinic's own company that hold only a code and a description (departments,
// staff positions): the rows of Sessao::IdEmpresaSel on the registry-screen
// pattern, a code-or-description search, one upper-case description box, the
// right that guards maintenance (waived while no operator exists yet), the
// picker hand-back into a TDMBase selection field and the description check
// of the rules unit. Each registry states only its Config.

#include "core/RegistryPesquisa.h"
#include "core/screens/RegistryScreen.h"

#include <functional>

class QLineEdit;
class TDMBase;

class CadastroDescricaoEmpresa : public RegistryScreen {
    Q_OBJECT
public:
    struct Config {
        QString titulo;
        QString tabela;
        QString gerador;
        RegistryPesquisa::Comparacao comparacaoDescricao = RegistryPesquisa::Comparacao::MaiusculaColacao;
        std::function<bool(const TDMBase&)> direito;
        QString tituloVisualizador;
        QString tituloRelatorio;
        int tamanhoDescricao = 60;
        std::function<void(const QString&)> valida; // throws zk::ValidationError
    };

    CadastroDescricaoEmpresa(TDMBase& dm, Config config, QWidget* parent = nullptr);
    // The code chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

protected:
    void novoRegistro(zk::data::DataSet& ds) override;
    bool validaGravacao() override;
    QWidget* primeiroCampo() const override;

    TDMBase& m_dm;

private:
    Config m_config;
    std::optional<int> m_escolhido;
    QLineEdit* dbeDescricao;
};

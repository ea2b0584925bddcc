#pragma once
// The risk agent catalogue `TfrmAgentesCad` ("Cadastro de Agentes (Fatores
// de Risco)"): the agents by risk group (tabs on the left), searched by
// description, number or eSocial code, optionally only those of the eSocial
// table; the maintenance of one agent with its group and ergonomic
// sub-group, its default hazard, its complementary exams (through the exam
// picker) and its Table-24 link; the conversion of an agent without code to
// its group's "other" code; the deletion guarded by the tables that use the
// agent; and the listing grouped by risk letter. The rules are in
// AgentesRegras and AssociacaoNocivos.
//
// Opened for maintenance from the main window, as a picker (Chaves::Agentes),
// and in association mode when the PCMSO scope hands over a risk to
// associate: "A&ssociar" then links the agent to it without the dialog.

#include "core/screens/RegistryScreen.h"

#include "catalogues/AgentesRegras.h"

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QListWidget;
class QTableWidget;
class TDMBase;

class TfrmAgentesCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmAgentesCad(TDMBase& dm, QWidget* parent = nullptr);
    // The agent chosen with "&Seleção"; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

    QString AgenteAlteracao; // the description when "&Altera" was pressed

    // The risk letter of the selected group tab.
    QChar letraDoGrupo() const;
    void escolheAbaGrupo(int aba);

    // The maintenance page's actions.
    void incluiExame();
    void eliminaExame();
    void associa();
    void desassocia();
    // The list page's "C&onverter para tipo "Outros"".
    void converte();

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void antesDeAbrir() override;
    void aposAbrir() override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoCancelar() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    void aposGravar() override;
    QString verificaEliminacao() override;
    QWidget* primeiroCampo() const override;
    ListaImpressao montaImpressao() override;

private:
    void pesquisa();
    void exibeGrupo();
    void preencheClassificacao(const QString& grupoEsocial);
    void escolheGrupo();
    void escolheClassificacao();
    void mostraManutencao();
    void carregaExames();
    void mostraNocivo();
    void mostraEsocial();
    QChar letraGravada() const;
    bool temRegistro(); // a row is shown (stored, or being included)
    // The agent of the list's current row (company, number); nullopt on an
    // empty list.
    std::optional<QVariantMap> agenteAtual();
    void recarregaAgente(const QVariantMap& chave);

    TDMBase& m_dm;
    std::optional<AgentesRegras::Condicao> m_condicao;
    int m_novoAgente = 0; // the number of the row being included
    std::optional<int> m_escolhido;
    bool m_limpando = false;
    QListWidget* pcRiscos = nullptr;
    QWidget* cgAgentesSocial = nullptr;
    QLabel* pBannerRiscoAssociar = nullptr;
    QComboBox* cbRiscos = nullptr;
    QComboBox* cbClassificacao = nullptr;
    QWidget* frEsocial = nullptr; // the cell of the eSocial code
    QLabel* CodRiscoeSocial = nullptr;
    QLabel* lOutros = nullptr;
    QPlainTextEdit* dbmDescricao = nullptr;
    QPlainTextEdit* dbmMedidas = nullptr;
    QList<QPlainTextEdit*> m_memos;
    QWidget* bbPerigo = nullptr;
    QTableWidget* dbgExames = nullptr;
    QWidget* bbIncluiExame = nullptr;
    QWidget* bbEliminaExame = nullptr;
    QLabel* lCodNocivo = nullptr;
    QLabel* lDescNocivo = nullptr;
    QWidget* bbAssociar = nullptr;
    QWidget* bbDesassociar = nullptr;
    QWidget* LMDButton2 = nullptr;
};

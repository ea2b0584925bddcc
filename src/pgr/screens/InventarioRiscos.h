#pragma once
// The PGR inventory `TfrmPGR_InventarioRiscos` ("PGR - Inventário de Riscos
// e Plano de Ação") of the selected client: the revisions ("   PGR   "),
// the data and conclusion of the selected revision ("   Dados da Revisão
// "), and the sectors with their exposure groups, functions and EPIs
// ("   Manutenção   "). Only the latest revision changes: an older one
// shows its pages read-only under the red "   Revisão Encerrada" banners,
// and the rules refuse it too. The hazard list and the action plans (PDCA
// or 5W2H by the client's kind) read the selected group; the revision's
// generic actions have their own page.

#include "pgr/CopiasPGR.h"
#include "pgr/ImportacaoPCMSO.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PlanoAcao.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmPGR_InventarioRiscos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPGR_InventarioRiscos(TDMBase& dm, QWidget* parent = nullptr);

    // The sector picker of "&Ïnclui GHE": the chosen code, 0 for none.
    std::function<int()> escolheSetor;
    // The hazard editor on the GHE (agent 0: a new row); returns the saved
    // agent, 0 when cancelled. Empty: TfrmPGR_InventarioRiscos_Edicao.
    std::function<int(const PGR::GHE&, int idAgente)> editaPerigo;
    // The month-and-year dialog of a new revision after the latest
    // "YYYYMM"; nothing when cancelled. Empty: TfrmInputVelmora.
    std::function<std::optional<CopiasPGR::DadosNovaRevisao>(const QString& ultimo)> pedeRevisao;
    // The clone's destination client, 0 when cancelled. Empty: TfrmPGRClona.
    std::function<int(const InventarioPGR::LinhaRevisao&)> escolheDestino;
    // The PCMSO groups ticked in TfrmImportaPCMSO; nothing when closed.
    std::function<std::optional<QList<ImportacaoPCMSO::Grupo>>(const QList<ImportacaoPCMSO::Grupo>&)>
        escolheGruposPCMSO;
    // The agent the hazard list selects after it reloads.
    int IdRiscoPDCA = 0;
    // Rebuilds the hazard list of the selected GHE.
    void ProcessaPerigos();

    // Rebuilds the action plans of the selected GHE and the revision's
    // generic actions.
    void ProcessaPlanos();

    const QString& tipoPGR() const { return m_tipoPGR; }
    // The selected revision is not the client's latest.
    bool encerrada() const;
    PGR::Revisao revisao() const;

    void done(int r) override;

    // The operator's settings file where the panel sizes are kept.
    QString arquivoIni() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    QWidget* montaLista();
    QWidget* montaDados();
    QWidget* montaManutencao();
    void abre();
    void carregaRevisoes(int linha);
    void mostraPaginas();
    void paginaMudou(int pagina);
    void aplicaEncerramento();
    void mostraDados();
    void editaDados(bool editando);
    void alteraDados();
    void gravaDados();
    void eliminaRevisao();
    void bbRevisaoClick();
    void bbClonarClick();
    void bbImportarPerigoClick();
    void bbImportaPlanoAcaoClick();
    void ImportaPCMSO();
    void importaConclusao();
    void editaConclusao();
    void editaConclusaoPadrao();
    void responsavelMudou();
    void carregaSetores(int linha);
    void procuraSetor(const QString& texto);
    void alternaPronto();
    void carregaGHEs(int linha = 0);
    void carregaDetalhes();
    void incluiGHE();
    void editaPerigoAtual(bool inclusao);
    void eliminaPerigos();
    void editaGHE();
    QList<int> perigosMarcados() const;
    void eliminaGHE();
    int setorAtual() const;
    const InventarioPGR::LinhaGHE* gheAtual() const;
    void restauraTamanhos();
    void guardaTamanhos();
    QWidget* montaPlanos();
    QWidget* montaGenericas();
    void planoMudou();
    void adicionaRiscosAoPlano();
    void incluiAcao();
    void editaAcao();
    void eliminaAcao();
    void incluiGenerica();
    void editaGenerica();
    void eliminaGenerica();
    // Opens the item editor and reloads the plans; the list returns to `linha`.
    void abreEditorPlano(const PlanoAcao::Chave& k, bool inclusao, bool w5h, int idAcao,
        const PlanoAcao::LinhaPDCA* linha, QTableWidget* lista, int linhaLista);
    // The current row of the page's plan list, -1 when it has none.
    int linhaPlano() const;
    bool planoW5H() const;
    // Runs a write; a failure shows `mensagem` (its detail goes to the log).
    bool escreve(const std::function<void()>& f, const QString& mensagem);

    TDMBase& m_dm;
    int m_cliente = 0;
    QString m_tipoPGR;
    int m_ultimo = 0;
    bool m_editando = false;
    bool m_aberta = false;
    QVariantMap m_carregada;
    QList<InventarioPGR::LinhaRevisao> m_revisoes;
    QList<InventarioPGR::Setor> m_setores;
    QList<InventarioPGR::LinhaGHE> m_ghes;
    QList<InventarioPGR::LinhaPerigo> m_perigos;

    QTabWidget* pcPrincipal = nullptr;
    QWidget* tsPGR = nullptr;
    QWidget* tsDados = nullptr;
    QWidget* tsManutencao = nullptr;
    QTableWidget* dbgPGR = nullptr;
    QPushButton* bbImprime = nullptr;
    QLabel* lEncerradaDados = nullptr;
    QLabel* lEncerradaManutencao = nullptr;
    QLabel* lCliente = nullptr;
    zk::grid::DateEdit* dbeDataInicio = nullptr;
    zk::grid::DateEdit* dbeDataFim = nullptr;
    QLineEdit* edtMes = nullptr;
    QLineEdit* edtAno = nullptr;
    QLineEdit* dbeDescricao = nullptr;
    QComboBox* cbTipoResponsavel = nullptr;
    QLineEdit* dbeResponsavel = nullptr;
    zk::grid::DateEdit* dbeElaboradoEm = nullptr;
    QTextBrowser* reConclusao = nullptr;
    QWidget* pBotoesDados = nullptr;
    QPushButton* bbAltera = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbEditar = nullptr;
    QPushButton* bbImportaConclusao = nullptr;
    QPushButton* bbEditaConclusaoPadrao = nullptr;
    QSplitter* rspPaineis = nullptr;
    QSplitter* rspColuna = nullptr;
    QLineEdit* edtProcuraSetor = nullptr;
    QTableWidget* dbgSetores = nullptr;
    QLabel* lProntoImpressao = nullptr;
    QPushButton* bbAlteraPronto = nullptr;
    QTableWidget* dbgGHE = nullptr;
    QWidget* pBotoesGHE = nullptr;
    QPushButton* bbIncluiGHE = nullptr;
    QPushButton* bbEditaGHE = nullptr;
    QPushButton* bbEliminaGHE = nullptr;
    QPushButton* bbImportaPCMSO = nullptr;
    QTableWidget* dbgFuncoes = nullptr;
    QTableWidget* dbgEpis = nullptr;
    QTabWidget* pcGHE = nullptr;
    QTableWidget* dbgPerigos = nullptr;
    QPushButton* bbIncluiPerigo = nullptr;
    QPushButton* bbEditaPerigo = nullptr;
    QPushButton* bbEliminaPerigo = nullptr;
    QPushButton* bbImportarPerigo = nullptr;
    QPushButton* bbImportaPlanoAcao = nullptr;
    QTabWidget* pcPlanos = nullptr;
    QWidget* tsPDCA = nullptr;
    QWidget* ts5W2H = nullptr;
    QWidget* tsPlano = nullptr;
    QWidget* tsAcoesGenericas = nullptr;
    QTableWidget* dbgPDCA = nullptr;
    QTableWidget* dbg5W2H = nullptr;
    QTableWidget* dbgPDCAAcoesGenericas = nullptr;
    QWidget* pBotoesPlano = nullptr;
    QWidget* pBotoesGenericas = nullptr;
    QPushButton* bbAtualizaPlano = nullptr;
    QList<PlanoAcao::LinhaPDCA> m_pdca;
    QList<PlanoAcao::Linha5W2H> m_5w2h;
    QList<PlanoAcao::LinhaPDCA> m_genericas;
};

#pragma once
// `TfrmCronogramaCad` ("Cronograma de Ações do PCMSO"): the PCMSO schedules
// of the company's clients on the first tab, the actions of the chosen one
// on the second and the action being included or altered on the third. It
// opens the header and clone dialogs, the printouts and the listing. The
// rules are Cronogramas'; the screen shows their refusals.

#include "documents/Cronogramas.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmCronogramaCad : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCronogramaCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmCronogramaCad() override;

    // The picker's "&Seleção" (the documents assistant).
    void mostraSelecao(bool visivel);
    // Opens the editor as a picker; the schedule chosen, or nothing.
    static std::optional<int> escolhe(QWidget* parent);
    // Opened from the listing: the schedules' "Im&prime" is hidden.
    void escondeImpressao();
    // The schedule chosen; nothing when none was.
    std::optional<int> saida() const { return m_escolhido; }

    // Actions as the buttons run them (tests call them too).
    void pesquisa();
    void busca();
    void incluiCabecalho();
    void clona();
    void eliminaCabecalho();
    void incluiAcao();
    void alteraAcao();
    void gravaAcao();
    void cancelaAcao();
    void eliminaAcao();
    void importa();
    void imprimeAcoes();
    void grafico();
    bool editando() const { return m_editando; }

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void montaCronogramas(QWidget* aba);
    void montaAcoes(QWidget* aba);
    void montaManutencao(QWidget* aba);
    void abaMudou(int aba);
    void carregaCabecalhoAtual();
    void listaAcoes();
    void mostraCabecalhos(int linha);
    void abreEdicao();
    void vaiPara(int aba);
    void atualizaBotoes();
    void mostraAcao(const Cronogramas::Acao& a);
    Cronogramas::Acao acaoEditada() const;
    void realizadaMudou();
    void dataInicialSaiu();
    QWidget* campoDe(Cronogramas::CampoAcao campo) const;
    std::optional<Cronogramas::Cabecalho> cabecalhoSelecionado() const;
    bool direito() const;

    TDMBase& m_dm;
    int m_clienteAoAbrir = 0;
    bool m_abasLivres = false;
    bool m_editando = false;
    bool m_abrindo = true;
    bool m_imprimeCronogramas = true;
    int m_abaAnterior = 0;
    std::optional<int> m_escolhido;
    QList<Cronogramas::Cabecalho> m_cabecalhos;
    QList<Cronogramas::ItemLista> m_acoes;
    std::optional<Cronogramas::Cabecalho> m_atual;
    Cronogramas::Contexto m_ctx;
    Cronogramas::Acao m_acao;

    QTabWidget* pcEmpresa = nullptr;
    QComboBox* cbPesquisa = nullptr;
    QLineEdit* mePesquisa = nullptr;
    QTableWidget* dbgCronograma = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbImprime = nullptr;
    QPushButton* bbSeleciona = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbCliente = nullptr;
    QPushButton* bbClona = nullptr;
    QLabel* lCronograma = nullptr;
    QLineEdit* mePesqAtividade = nullptr;
    QTableWidget* dbgAcoes = nullptr;
    QPushButton* bbImprimeAcoes = nullptr;
    QPushButton* bbIncluiAcao = nullptr;
    QPushButton* bbAlteraAcao = nullptr;
    QPushButton* bbEliminaAcao = nullptr;
    QPushButton* bbGrafico = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtAnoBase = nullptr;
    QLineEdit* edtInicio = nullptr;
    QLineEdit* edtFim = nullptr;
    QPlainTextEdit* dbmAtividade = nullptr;
    zk::grid::DateEdit* dtDataInicial = nullptr;
    zk::grid::DateEdit* dtDataFinal = nullptr;
    QButtonGroup* rgTipo = nullptr;
    QCheckBox* cbRealizada = nullptr;
    zk::grid::DateEdit* dtDataRealizacao = nullptr;
    QLineEdit* meHora = nullptr;
    QLineEdit* edtQtdParticipantes = nullptr;
    QComboBox* cbProfissional = nullptr;
    QLineEdit* edtExecutor = nullptr;
    QPushButton* bbImportar = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
};

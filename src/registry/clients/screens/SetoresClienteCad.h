#pragma once
// `TfrmSetoresClienteCad` ("Cadastro de Setores"): the sectors of one client
// (CLIENTE_SETOR) on the registry pattern. Operators with only the partial
// sector right see active sectors only and cannot open the maintenance tab
// (except for the walk-in private client). The save checks and the delete
// summary come from SetoresFuncoesRegras; a sector with employees is not
// deleted but handed to the move dialog (TfrmEmpregadoTrocaSetor). As a
// picker (mostraSelecao) a sector included here closes the screen and is
// handed back in incluido(). Save failures are shown and leave the row in
// editing.

#include "core/screens/RegistryScreen.h"

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDMBase;

class TfrmSetoresClienteCad : public RegistryScreen {
    Q_OBJECT
public:
    TfrmSetoresClienteCad(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    explicit TfrmSetoresClienteCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmSetoresClienteCad() override;

    // Picker use: "&Seleção" shown, and a sector included closes the screen.
    void usaComoSeletor();
    // Code of the sector included while used as a picker; 0 otherwise.
    int incluido() const { return m_incluido; }
    int escolhido() const { return m_escolhido; }
    // "&Busca": searches the typed text (code for digits, else name).
    void busca();

    // Origin of the sector being deleted, as the move dialog reads it.
    int FCliente_origem = 0;
    int FSetor_origem = 0;
    QString FSetor_desc_origem;

    // The move dialog; tests replace it. Receives the origin values.
    std::function<void(QWidget* parent, int idCliente, int codigo, const QString& descricao)> abreTroca;

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoMudarAba(int aba) override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    void aposGravar() override;
    ListaImpressao montaImpressao() override;
    QWidget* primeiroCampo() const override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void constroiManutencao();
    void mostraCamposManuais();
    void eliminaSetor();
    void calcCaracteresSetor();
    void habilitaDataDesativacao();
    void prefillInscricao();
    void lancaResponsavel();
    void selecaoPadrao();
    void dicasESocial();
    bool somenteAtivos() const;
    bool avulso() const;

    TDMBase& m_dm;
    int m_idCliente;
    bool m_buscaFechada = false;
    bool m_listaFechada = false;
    bool m_emBusca = false;
    bool m_mostrada = false;
    bool m_picker = false;
    bool m_gravandoNovo = false;
    bool Insercao_de_Registro = false;
    bool m_carregando = false;
    int m_incluido = 0;
    int m_escolhido = 0;
    QString Descricao;

    QPushButton* bbBusca;
    QTabWidget* pcManut;
    QLineEdit* dbeDescricao;
    QPlainTextEdit* dbmDescricaoDetalhada;
    QLabel* leSocialInf;
    QCheckBox* dbcbDesativado;
    QDateEdit* dbeDataDesativacao;
    QLabel* lDataDesativacao;
    QButtonGroup* rgLocalAmb;
    QButtonGroup* rgTipoInscricao;
    QLineEdit* dbeCNPJ;
    QLineEdit* dbeResponsavel;
    QSpinBox* dbeHorasSemanais;
    QPushButton* bbSelecao;
    QPushButton* bbLancaResp;
    QLabel* lSetor;
    QPlainTextEdit* mSumario;
    QLabel* pClienteAtual;
};

#pragma once
// `TfrmFuncoesClienteCad` ("Cadastro de Funções"): the functions of one
// client (CLIENTE_FUNCAO) on the registry pattern, with the partial right
// (active functions only, no maintenance tab), the activities text with its
// eSocial counter, the standard-function fill, and a delete that hands a
// function with employees to the move dialog (TfrmEmpregadoTrocaFuncao)
// instead of deleting it. As a picker a function included here closes the
// screen and is handed back in incluido(). Save failures are shown and
// leave the row in editing.

#include "core/screens/RegistryScreen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDMBase;

class TfrmFuncoesClienteCad : public RegistryScreen {
    Q_OBJECT
public:
    TfrmFuncoesClienteCad(TDMBase& dm, int idCliente, QWidget* parent = nullptr);
    explicit TfrmFuncoesClienteCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmFuncoesClienteCad() override;

    void usaComoSeletor();
    int incluido() const { return m_incluido; }
    int escolhido() const { return m_escolhido; }
    void busca();

    int Fcliente_origem = 0;
    int Ffuncao_origem = 0;
    QString FFuncao_desc_origem;

    std::function<void(QWidget* parent, int idCliente, int codigo, const QString& descricao)> abreTroca;

protected:
    RegistryPesquisa::Lista listaAtual() const override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    bool validaGravacao() override;
    void antesDeGravar() override;
    void aposGravar() override;
    ListaImpressao montaImpressao() override;
    QWidget* primeiroCampo() const override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void eliminaFuncao();
    void calcCaracteres();
    void preencheAtividadesPadrao();
    void funcoesPadrao();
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
    int m_incluido = 0;
    int m_escolhido = 0;
    QString Descricao;

    QPushButton* bbBusca;
    QLineEdit* dbeDescricao;
    QLineEdit* dbeCBO;
    QPlainTextEdit* dbmDescricaoDetalhada;
    QLabel* leSocialInf;
    QCheckBox* dbcbDesativado;
    QPushButton* bbConsultaCBO;
    QPushButton* bbFuncoesPadrao;
    QLabel* lClienteAtual;
};

#pragma once
// `TfrmEmpregadoCad` ("Cadastro de Empregados"): the employees of the
// selected client on the registry-screen pattern. The listing shows at most
// 50 employees, searched by code, name (without regard to case and
// accents), CPF, folder or special code, for the selected client or all
// clients, with or without the dismissed, coloured by record, transfer, VIP
// and dismissal; the maintenance tab edits one employee on its pages and
// saves through Empregados::salva (checks, folder number, audit rows and
// row in one transaction). "&Ficha Médica (A.S.O)" checks the employee and
// the client and opens the record list through the opener registry.
// Pickers show "&Seleção" and get the chosen employee's code (Chaves::Empregados).
// Failed checks are shown as "Erro" boxes and keep the row in editing.
// Leaving a checked box while editing (CPF, NIT, name, the look-up codes)
// shows its message and, where the check says so, gives the focus back to
// the box. Under the installation variant
// VarianteEmpregadoDoClienteSelecionado the actions on an employee of a
// client other than the selected one are refused.
// The page "Principal" shows the photo kept per CPF ("Cap&tura", "&Limpa":
// while editing it waits for the save, which writes it in its transaction);
// the pages "PCMSO", "Vacinacao", "CAT" and "Toxicológico" are their own
// widgets (AbaPCMSO, AbaVacinacao, AbaCAT, AbaToxicologico), loaded with the
// current employee when entered.

#include "core/screens/RegistryScreen.h"
#include "platform/net/CepService.h"
#include "registry/employees/Empregados.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class AbaCAT;
class AbaPCMSO;
class AbaToxicologico;
class AbaVacinacao;
class QTabWidget;
class TDMBase;

class TfrmEmpregadoCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmEmpregadoCad(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmEmpregadoCad() override;

    // The employee chosen through "&Seleção"; nothing when none was.
    std::optional<int> saida() const;

    // One address of a postcode answer (of the program's one postcode
    // service, core/Enderecos.h).
    using EnderecoCEP = zk::net::Endereco;

    // Actions, as the buttons run them.
    void fichaMedica(); // "&Ficha Médica (A.S.O)"
    void aplicaEnderecos(const QVector<EnderecoCEP>& enderecos);
    void pesquisa();
    // Reopens the list on the selected client's employee `codigo` (the
    // walk-in search's choice).
    void localizaEmpregado(int codigo);
    // "Cap&tura": the capture screen; while editing the photo waits for the
    // save, while browsing it is stored at once. Refused without CPF.
    void capturaFoto();
    // "&Limpa": only while editing; the save removes the stored photo.
    void limpaFoto();
    // Shows a photo (JPEG bytes; empty clears the picture).
    void mostraFoto(const QByteArray& jpeg);

    bool Alteracao = false;

    void done(int r) override;

protected:
    void antesDeAbrir() override;
    void novoRegistro(zk::data::DataSet& ds) override;
    void aoMudarEstado(bool editando) override;
    void aoCarregarRegistro() override;
    void aoIncluir() override;
    void aoAlterar() override;
    void aoMudarAba(int aba) override;
    QWidget* primeiroCampo() const override;
    QWidget* campoDaColuna(const QString& coluna) const override;
    void recarregaPelaChave(const QVariant& chave, bool novo) override;
    void aposGravar() override;
    void aposEliminar() override;
    void aoCancelar() override;
    void duploClique() override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void montaListagem();
    void montaManutencao();
    QVariant gravaEmpregado(zk::data::Connection& c, const QVariantMap& valores, bool novo);
    QWidget* widgetDoCampo(const QString& coluna) const;
    int indiceDaPagina(QWidget* pagina) const;
    Empregados::Filtro filtro() const;
    bool selecao() const;
    void mostraDadosFixos();
    void mostraCliente();
    void habilitaEstrangeiro();
    void abreFichaAposGravar();
    // The sector or function picker opens only while editing, under the
    // total or the partial right (else "Acesso Negado...").
    bool podeEscolher(bool total, bool parcial) const;
    void escolheSetor();
    void escolheFuncao();
    void escolheCidade(bool naturalidade);
    void escolheCategoria();
    void escolheCentroCusto();
    void buscaCEP();
    void carregaPPP();
    int inteiro(const QString& coluna) const;
    // The selected client, read in this one place.
    int clienteSelecionado() const;
    // Under the installation variant, false (after its message) when the
    // current list row is an employee of another client.
    bool empregadoDoClienteSelecionado();
    // The check on leaving a box while editing; true when the focus must
    // return to it.
    bool recusaSaida(QWidget* caixa);
    QString lookupInexistente(QLineEdit* caixa);
    // After a picker: labels, the missing-code message, the focus.
    void aposSeletor(QLineEdit* caixa);

    TDMBase& m_dm;
    Empregados::ParametrosTela m_par;
    bool m_abertura = true;
    bool ShowForm = false;
    bool ChecarFuncaoSetor = false;
    bool mostrar_funcoes_pcmso = false;
    QString NomeEmpregadoAnterior, NomeChecaAlteracao, CPFChecaAltaracao;
    bool m_vipRef = false;
    bool m_checandoSaida = false; // a box's exit check is showing its message or refocusing
    bool m_saidaPeloMouse = false; // the box was left by a click
    std::optional<int> m_escolhido;
    bool m_recusaSelecao = false; // the variant refused "&Seleção": the screen stays open
    bool m_voltandoAba = false; // a refused tab change is being undone
    bool m_ctxEsocial = false;
    bool m_clienteAvulso = false;
    int m_avulsoCadastrado = 0;
    // The photo taken or cleared while editing (empty: cleared), written by
    // the save; nothing while the stored photo stands.
    std::optional<QByteArray> m_fotoPendente;
    void mostraFotoGravada();

public:
    // Controls named as the screen's description names them.
    QWidget* pDadosCliente;
    QLabel* pAnoBase;
    QLabel* lClienteAtual;
    QCheckBox* cgProcurarTodos;
    QCheckBox* cgMostrarDemitidos;
    QCheckBox* cgPermanecer;
    QPushButton *bbBusca, *bbFicha, *bbDemitidos, *bbReadmitidos, *bbDemitir, *bbEmLote, *bbProcAvulso, *bbAjustar,
        *LMDButton2, *LMDButton3, *bbLote;
    QTabWidget* pcManutencao;
    QLineEdit *dbeCPF, *dbeMatricula, *dbeCategoria, *dbeNome, *dbeDataAdmissao, *dbeDataDemissao, *dbeNomeCliente,
        *dbeCodigoEspecial, *dbeSetor, *dbeFuncao, *dbeRG, *dbeOrgao, *dbeEstrangeiroDoc, *dbeDataNascimento,
        *dbeTelefone, *dbeOutroDocumento, *dbeCentroCusto, *dbeNIT, *dbeMotivo, *dbeCTPS, *dbeSerie, *dbeMae,
        *dbeNaturalCidade, *dbeEstrangeiroNatural, *dbeEndereco, *dbeBairro, *dbeCEP, *dbeCidade, *dbePaisCidade,
        *dbeGFIP, *dbeBRPDH, *dbeCargoGerencia, *dbeTipoSanguineo;
    QLabel *lCPFFormatado, *lCategoria, *lAvulso, *lSetor, *lFuncao, *lNrPasta, *lIdade, *lCentroCusto, *lNaturalCidade,
        *lNaturalIBGE, *lCidade, *lCidadeIBGE, *lFormatacao;
    QComboBox *dbcbEstadoCivil, *dbrgEstrangeiro, *dbcbRGEstado, *dbcbSexo, *dbcbCTPSEstado, *dbcbNaturalEstado,
        *dbcbEstado, *dbcbEscolaridade, *cbCliente;
    QCheckBox *dbcbVIP, *dbcbAfastado;
    QGroupBox *gbDocumento, *gbDocumentoEstrangeiro, *gbNaturalidade, *gbNaturalidadeEstrangeiro, *gbCidade,
        *gbPaisCidade;
    QPushButton *bCategoria, *bSetor, *bSetorFormatacao, *bFuncao, *bCentroCusto, *bNaturalCidade, *bCidade, *bbCEP,
        *bPCMSO, *bbeSocial;
    QPlainTextEdit* dbmObs;
    QLabel* ImgFoto;
    AbaPCMSO* abaPCMSO;
    AbaVacinacao* abaVacinacao;
    AbaToxicologico* abaToxicologico;
    AbaCAT* abaCAT;
    QPushButton *bbCaptura, *bbLimpa;
};

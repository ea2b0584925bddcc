#pragma once
// The eSocial event panel: the client list, the four event lists with
// their filters, ticks and selection groups, the engine configuration page
// and the S-2220 / S-2240 generation. Opened through the opener registry
// ("TfrmeSocial") from the main window and the billing screen; it works on
// the main window's selected client, may select another, and gives the one
// it found back when it closes. Every rule it runs is in
// esocial/PainelESocial.h; database errors reach the user through Dialogos.

#include "esocial/PainelESocial.h"
#include "esocial/engine/MotorESocial.h"

#include <QDialog>
#include <QHash>
#include <QSet>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TDMBase;

namespace painel {
class ModeloLinhas;
}

class TfrmeSocial : public QDialog {
    Q_OBJECT
public:
    explicit TfrmeSocial(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmeSocial() override;

    // The show sequence (run once, at the first show); false when the
    // opening was aborted.
    bool inicia();

    void Proc_SelCliente();
    void ProcessaFiltro();
    void AtualizaRegistros();
    void LancaEmpregadosSQL(eSocial::Evento e);
    void LancaEmpregados(eSocial::Evento e);
    void MostraAmbiente();
    void MostraDataERespReg();
    bool Configuracao_eSocial();
    // The folder for "GERAR_XML" (the private temporary folder) or
    // "EXPORTAR_XML" (under `escolhida`, created); empty when it stopped.
    QString ConfiguraDireSocial(eSocial::Evento e, const QString& acao, const QString& escolhida = {});
    void ChecaFichasEmAberto();
    int posicaoanterior() const;
    void posicaoatual(int idEvento);

    eSocial::Evento eventoAtual() const;
    eSocial::FiltroPainel filtro() const;
    const std::vector<QSqlRecord>& linhas(eSocial::Evento e) const;
    QTableView* grade(eSocial::Evento e) const;

    // Panel state.
    QString TipoFiltro = QStringLiteral("SEM");
    eSocial::Contador50 contador50;
    bool ConfirmarGeracaoS2220 = true;
    bool IsShow = false;
    int IdClienteSel_Anterior = 0;
    int GrupoEmpresa = 0;
    zk::esocial::MotorESocial eSocial;
    eSocial::ConfiguracaoESocial configuracao;

    // Controls (object names as the screen descriptions give them).
    QLabel* lCliente = nullptr;
    QLabel* lAmbienteVersao = nullptr;
    QLabel* lAmbienteTipo = nullptr;
    QTabWidget* pceSocial = nullptr;
    QComboBox* cbProcura = nullptr;
    QLineEdit* edtProcura = nullptr;
    QTableView* dbgClientes = nullptr;
    QTabWidget* pcEventos = nullptr;
    // The empty list's reason of a kind (shown only while its list is empty).
    QLabel* motivoVazio(eSocial::Evento e) const;
    QLabel* lFiltroS2220 = nullptr;
    QLabel* lFiltroS2240 = nullptr;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDatafinal = nullptr;
    QLineEdit* edtDataS2220 = nullptr;
    QLineEdit* edtDataS2240 = nullptr;
    QComboBox* cbFiltrarPela = nullptr;
    QCheckBox* chkOcultarDemitidos = nullptr;
    QLineEdit* edtNome = nullptr;
    QLineEdit* edtCPF = nullptr;
    QLineEdit* edtRespRegAmb = nullptr;
    QLineEdit* edtDataInicioObrigacoes = nullptr;
    std::array<QCheckBox*, 7> gruposSelecao {};
    std::array<QPushButton*, 5> botoesFiltro {};
    QComboBox* cbTipoExame = nullptr;
    QWidget* pnlFichasAberto = nullptr;
    QPushButton* bbBaixaFichas = nullptr;
    QPushButton* bbGeraEventoS2220 = nullptr;
    QPushButton* bbGeraEventoS2240 = nullptr;
    QPushButton* bbSeleciona50 = nullptr;
    QPushButton* bbReiniciaContador = nullptr;
    QPushButton* bbFechar = nullptr;
    QMenu* pmEventos = nullptr;
    QAction* pmCopiarCPF = nullptr;
    QAction* pmCopiarCNPJ = nullptr;
    QAction* pmCopiarMatricula = nullptr;
    QAction* pmConverterAmbienteProducao = nullptr;
    // Configuration page.
    QLineEdit* edtCaminhoTemplates = nullptr;
    QLineEdit* edtCaminhoEsquemas = nullptr;
    QLineEdit* edtCnpjTransmissor = nullptr;
    QLineEdit* edtNomeTransmissor = nullptr;
    QLineEdit* edtCnpjEmpregador = nullptr;
    QLineEdit* edtNomeEmpregador = nullptr;
    QComboBox* cbCertificado = nullptr;
    QPushButton* bbGravaConfigESocial = nullptr;
    QPushButton* bbCadastrarCertificado = nullptr;

    // Handlers (public so the tests drive them as the user would).
    void grupoAlterado(int indice, bool marcado);
    void filtroEscolhido(const QString& tipo);
    void selecionaDe50();
    void reiniciaContador();
    void cliqueGrade(eSocial::Evento e, const QModelIndex& indice);
    void bbGeraEventoS2220Click();
    void bbGeraEventoS2240Click();
    void bbBaixaFichasClick();
    void pmConverterAmbienteProducaoClick();
    void bbGravaConfigESocialClick();
    void copia(const char* campo);
    void procuraNome(const QString& texto, const char* campo);
    // Validates a date field as leaving it or Enter would; false stops.
    bool confereData(QLineEdit* campo, bool enter);

    // Validation and XML generation (eSocialPainelXML.cpp).
    void ValidaDados();
    bool ValidaDadosCliente(int idCliente);
    void GeraXML();
    void pmValidarDadosClick();
    void pmGerarXMLClick();
    void bbValidarClick();
    // "Situação detalhada": the current row's situation and the problems its
    // last validation stored.
    void pmSituacaoDetalhadaClick();
    bool ClienteValidado = false;
    bool EnviaEventoeSocial = false; // the selected client sends to the government
    bool ProcessaTudo = false;
    struct ClienteValidacao {
        bool validado = false;
        QString mensagem;
    };
    QHash<int, ClienteValidacao> mdClientesValidados;
    // The program's TX2 templates and shipped schemas (tests point them at
    // the source tree).
    QString PastaTX2;
    QString PastaEsquemasPrograma;
    QPushButton* bbValidar = nullptr;
    QAction* pmProcessarTudo = nullptr;
    QAction* pmValidarDados = nullptr;
    QAction* pmGerarXML = nullptr;
    QAction* pmSituacaoDetalhada = nullptr;
    // Signing, sending, monitoring and queries --------------------------
    void AssinaXML();
    bool EnviaXMLeSocial();
    void pmAssinarXMLClick();
    void pmEnviareSocialClick();
    void bbMonitoracaoClick();
    void Processa_eSocial();
    void mProcessarTudoClick();
    void bbLancarS2240Click();
    void bbAcessaS2240Click();
    void mConsultarIdEventoClick();
    void mConsultarReciboClick();
    void bbSelecionaCertificadoClick();
    // "Processar Tudo"'s validation and XML generation of the ticked rows,
    // run before signing and sending; empty: those steps are skipped.
    static std::function<void(TfrmeSocial&)>& validaEGeraProcessarTudo();
    // Its default: ValidaDados, then GeraXML.
    static void validaEGeraPadrao(TfrmeSocial& p);
    // The masked prompt of a registered certificate's password (asked once
    // per run when the installation keeps none); tests replace it.
    std::function<std::optional<QString>(const QString& descricao)> pedeSenhaCertificado;
    QPlainTextEdit* mmoRetorno = nullptr;
    QPlainTextEdit* mmoXMLEnvio = nullptr;
    QPlainTextEdit* mmoXMLRetorno = nullptr;
    QAction* mProcessarTudo = nullptr;
    QAction* pmAssinarXML = nullptr;
    QAction* pmEnviareSocial = nullptr;
    QAction* mConsultarIdEvento = nullptr;
    QAction* mConsultarRecibo = nullptr;
    QPushButton* bbMonitorar = nullptr;
    QPushButton* bbLancarS2240 = nullptr;
    QPushButton* bbAcessarS2240 = nullptr;
    QPushButton* bbSelecionaCertificado = nullptr;
    // The repair tools (eSocialPainelFerramentas.cpp) ---------------------
    void pmReinicarTodoProcessoClick();
    void VisualizarXMLAssinado1Click();
    void ExcluirEvento1Click();
    void CorrigirNrEventoNrRecibo1Click();
    void pmExportarXMLClick();
    void pmEnviarRetificacaoClick();
    // The export's folder picker, opening in the documents folder (tests
    // replace it); empty: cancelled.
    std::function<QString()> escolhePastaExportacao;
    // The read-only XML view (tests replace it).
    std::function<void(const QString& xml)> mostraXML;
    QAction* pmReinicarTodoProcesso = nullptr;
    QAction* VisualizarXMLAssinado1 = nullptr;
    QAction* ExcluirEvento1 = nullptr;
    QAction* CorrigirNrEventoNrRecibo1 = nullptr;
    QAction* pmExportarXML = nullptr;
    QAction* pmEnviarRetificacao = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class PainelRelatorios; // the reader items and report buttons (eSocialPainelRelatorios)
    void ligaEnvio();
    void ligaFerramentas();
    QSet<QString> m_senhasRecusadas; // certificates whose password prompt was cancelled
    int m_certificadoEscolhido = 0; // the last certificate picked, saved by "Grava"
    void atualizaEnvio();
    std::vector<int> idsDaLista(eSocial::Evento e) const;
    void mostraErrosGravacao(const QStringList& erros);
    // The window's pages (eSocialPainelTela.cpp).
    void montaTela();
    QWidget* montaClientes();
    QWidget* montaGerencia();
    QWidget* montaComandos();
    void montaMenuEventos();
    void montaAbasEventos();
    // The event lists' first columns in units of a thirtieth of the page.
    void ajustaColunasEventos();
    QWidget* montaFichasEmAberto();
    QWidget* montaSelecao();
    QWidget* montaConfiguracao();
    void carregaClientes();
    void eventoMudou();
    void habilitaComandos(bool sim);
    QDate dataDe(const QLineEdit* campo) const;
    painel::ModeloLinhas* modelo(eSocial::Evento e) const;
    void montaValidacaoXML();
    int idAtual(eSocial::Evento e) const;
    // The current row of the event's list; none when no row is current.
    const QSqlRecord* registroAtual(eSocial::Evento e) const;
    void localiza(eSocial::Evento e, int id, int linha);

    TDMBase& m_dm;
    bool m_iniciado = false;
    std::unique_ptr<painel::ModeloLinhas> m_clientes;
    std::array<std::unique_ptr<painel::ModeloLinhas>, 4> m_eventos;
    std::array<QTableView*, 4> m_grades {};
    // Where an empty list's rows would be: why it is empty.
    std::array<QLabel*, 4> m_vazios {};
    void mostraMotivoVazio(eSocial::Evento e);
};

void registraPainelESocial();

#pragma once
// The base data module (`TDMBase`, instance `DMBase`): owns the program's one
// database connection `dbTolvane`, the parameter rows (`PARAMETROS` per company
// and operator, `PARAMETROS_GERAIS` the global row), the operator's session
// (core/Sessao.h) and the run-time state of the screens.
//
// It talks to no one: its connection returns the question to ask (a
// database to create or to create again) or the failure's text, and the
// rest throws. The start-up's conversation (the settings screen, the
// questions, the update runner's messages) is the shell's
// (shell/ConexaoBanco.h).

#include "core/ClienteSelecionado.h"
#include "core/ConfigBD.h"
#include "core/Rights.h"
#include "core/Sessao.h"
#include "core/TabelaParametros.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace zk {
class Error;
}
class ListaClientes;
namespace CriacaoBanco {
class Local;
}

class TDMBase : public QObject {
    Q_OBJECT
public:
    struct Opcoes {
        QString pastaUsuario;  // <Documents>/Velmorawork
        QString pastaPrograma; // the program's folder (Scripts/, DADOS/)
        QString argumento;     // first command-line argument: another settings file
    };

    // What a connection needs asked before it goes on.
    enum class Pergunta {
        Nenhuma,
        CriarBanco, // the database does not exist
        RecriarIncompleto, // its creation was interrupted
    };
    // The answers given so far; an unanswered question is asked again.
    struct Respostas {
        std::optional<bool> criarBanco;
        std::optional<bool> recriarIncompleto;
    };
    struct Conexao {
        bool ok = false;
        Pergunta pergunta = Pergunta::Nenhuma;
        // The question to ask, or the failure to show (already logged).
        QString texto;
    };

    explicit TDMBase(const Opcoes& opcoes, QObject* parent = nullptr);
    ~TDMBase() override;

    // The process-wide instance (the last one created).
    static TDMBase* instancia();

    // The start of a session: the per-user folders and their paths.
    void preparaSessao();
    // The settings file this start reads (the argument's, or ConfigBD.cfg).
    QString arquivoConfiguracao() const;
    // The settings the session runs on, as the start-up settled them.
    void defineConfiguracao(const ConfigBD& cfg) { m_cfg = cfg; }
    // Starts opening the configured database in the background
    // (Connection::openAhead) when the settings file reads well and names a
    // server or a local file that exists, the cases the start-up
    // opens straight away, with no question first; it then takes that
    // opening over. Writes nothing: whatever it finds is left for conecta,
    // which behaves as without it.
    void iniciaConexao();
    // The same in two steps: what the settings give to open ahead (empty when
    // iniciaConexao would open nothing), read before the single-instance
    // lock (and before any data module: a second copy creates none) so that
    // the opening starts as soon as the lock is taken; then the opening.
    static std::optional<zk::data::ConnectionParams> conexaoAntecipada(const Opcoes& opcoes);
    void iniciaConexao(const std::optional<zk::data::ConnectionParams>& conexao);

    // Connects `dbTolvane` with the settings (host/port of the server box,
    // the installation's user and password). A database that does not exist
    // is created, with every script to come, when the answer to CriarBanco
    // is yes: a local file with the embedded engine (under its temporary name
    // until concluiCriacao, after the last script, CriacaoBanco.h), a remote
    // one on its server. A database whose creation was interrupted is
    // created again when the answer to RecriarIncompleto is yes. A question
    // not answered yet comes back with its text, nothing open; the caller
    // asks and calls again with the answer. A failure's text (appended to
    // ErrosVelmora.txt) tells an unreachable server, a refused password and
    // a missing database apart, with the engine's reason and the settings
    // file to change.
    Conexao conecta(const ConfigBD& cfg, const Respostas& respostas = {});
    // conecta with no question answered: true when it connected.
    bool conectado(const ConfigBD& cfg);
    // After the last script of a new database: a local one takes its final
    // name, a remote one loses its mark. Throws zk::Error.
    void concluiCriacao();
    // Binds the data sets and reads both parameter rows; throws zk::Error.
    void abreParametros();

    // Every data set whose stored statement no longer matches the database,
    // one line each; empty when all open.
    QStringList CheckFieldSizes();
    // CheckFieldSizes leaving the data sets of `ficamAbertos` open when they
    // opened.
    QStringList verificaDataSets(const QList<zk::data::DataSet*>& ficamAbertos);
    // The one message listing them; empty when there are none.
    QString textoErrosDataSets(const QStringList& erros) const;

    zk::data::Connection& dbTolvane() { return m_conn; }
    const Opcoes& opcoes() const { return m_opcoes; }
    const ConfigBD& configuracao() const { return m_cfg; }
    // Path of the database the program opens when no settings exist.
    QString bancoPadrao() const;
    bool bancoCriadoAgora() const { return m_bancoNovo; }

    // Data sets of this module.
    zk::data::DataSet* qScripts;
    zk::data::DataSet* qEmpresa;
    zk::data::DataSet* qClinica;
    zk::data::DataSet* qGeneratoresMigrados;
    QList<zk::data::DataSet*> dataSets() const;

    // Both parameter rows of IdEmpresaSel and IdUsuarioSel as read for the
    // current main-window action: read on first use after
    // recarregaParametros (the shell calls it before every action, a save of
    // the parameters calls it) or a change of company or operator. Throws
    // zk::DbError.
    const ParametrosAtuais& parametros();
    // The general row as parametros() holds it, whichever company and
    // operator it was read with (it depends on neither); read when none is
    // held.
    const ParametrosGerais& parametrosGerais();
    void recarregaParametros();
    // The rows are held (read since the last recarregaParametros).
    bool parametrosLidos() const { return m_parametros != nullptr; }

    // Loads, or creates, the PARAMETROS row of the session's company and
    // operator and builds the session's company from it (EMPRESA_ATUAL, then
    // its name), the selected professional and the selected client's
    // context. False when the row could not be read or a new one stored (the
    // caller tells "Erro lendo dados de parâmetros..."; the fields keep their
    // values); an error reading the names goes through to the caller. The
    // row is read through parametros().
    bool abreEmpresa();

    // The logged-in operator's session, fixed between its builds.
    const Sessao& sessao() const { return m_sessao; }
    // The start-up, the login and a change of company or operator build the
    // session; nothing else writes it.
    void defineSessao(const Sessao& s);
    // A session with no company yet takes the clinic's company 1.
    void garanteEmpresa();
    // The operator's parameter row changed in the database (the coordinator
    // spread to every operator): this action's parameters
    // read again, then the selection it stores (ClienteSelecionado::recarrega
    // and the selected professional). Throws zk::DbError.
    void releParametros();
    // Geral::AjustaBaseSenhaUsuario on the session (its error thrown, the
    // session built all the same) and Geral::AplicaDireitos, which sets the
    // operators-screen flag VerifAcessos as well: after every login and
    // change of operator.
    void ajustaChaveUsuario();
    void aplicaDireitos();

    // Run-time state ----------------------------------------------------
    QString PWSenha;
    // The professional selected in the schedule (AGENDAMENTO_MEDICO_ATUAL).
    int IdMedicoSel = 0;
    QDateTime Data_Atual;
    QString Cliente_Avulso_Particular;
    int Id_Cliente_Avulso_Particular = 0;
    qint16 Porta = 0;
    bool UsuarioCorreto = false;
    bool SISTEMA_JA_ABERTO = false;
    bool VerifAcessos = false;

    // The program's client search list (ListaClientes.h).
    ListaClientes& mdClientes();
    // The operator's selected client and its context.
    ClienteSelecionado& cliente() { return *m_cliente; }
    const ClienteSelecionado& cliente() const { return *m_cliente; }

    int IdCategoriaRiscosPadrao = 0;
    int IdClienteBase = 0;
    int IdClienteAvulso = 0;
    QString IdEstadoPadrao;
    int IdFichaMedica = 0;
    int IdEscopo = 0;
    int MCPadrao_MedicoCoordenador_ID = 0;
    QString MCPadrao_MedicoCoordenador_Nome;
    int Ano_Base_PCMSO = 0;
    bool ProcurarEmTodosOsClientes = false;
    bool SelTodosSetores = false;
    bool SelTodasFuncoes = false;
    QString RiscoCompostoAAssociar_codigo;
    QString RiscoCompostoAAssociar_descricao;
    QString RiscoCompostoAAssociar_grupo;
    int RiscoCompostoATrocar_codigo = 0;
    QString RiscoCompostoATrocar_codigo_esocial;
    QString RiscoCompostoATrocar_descricao;
    QString RiscoCompostoATrocar_grupo;
    QString Tipo_Ambiente_eSocial_Desc;
    int Tipo_Ambiente_eSocial = 0;
    // The operator's eSocial environment, the one source of what the event
    // panel shows and sends to and of IDEEVENTO_TPAMB in every event built:
    // 1 production, anything else 2 (restricted production).
    int ambienteeSocial() const { return Tipo_Ambiente_eSocial == 1 ? 1 : 2; }
    // Reads it from the parameters (PARAMETROS_GERAIS.ES1_TIPO_AMBIENTE, 1
    // production) into Tipo_Ambiente_eSocial and its text; throws
    // zk::DbError.
    void carregaAmbienteeSocial();

private:
    std::shared_ptr<ParametrosAtuais> m_parametros;
    QPair<int, int> m_chaveParametros;
    std::shared_ptr<ListaClientes> m_mdClientes; // created on first use (ListaClientes.cpp)
    std::unique_ptr<ClienteSelecionado> m_cliente;
    void criaDataSets();
    void valoresPadraoEmpresa(zk::data::DataSet& ds);
    zk::data::ConnectionParams parametrosConexao(const ConfigBD& cfg);
    static zk::data::ConnectionParams parametrosDe(const ConfigBD& cfg);
    Pergunta abreConexao(const ConfigBD& cfg, const Respostas& respostas);
    QString textoPergunta(Pergunta pergunta, const ConfigBD& cfg) const;
    // Creates the database and opens it; false when another start created
    // the local file in the meantime (nothing done).
    bool criaBanco(const ConfigBD& cfg, const zk::data::ConnectionParams& p);
    // The open database's creation did not end: made again when `aceito`,
    // zk::Error when declined, the question (nothing open) when not asked.
    Pergunta recriaIncompleto(const ConfigBD& cfg, const zk::data::ConnectionParams& p, std::optional<bool> aceito);
    QString nomeMostrado(const ConfigBD& cfg, const zk::data::ConnectionParams& p) const;
    QString textoFalhaConexao(const ConfigBD& cfg, const zk::Error& e);

    Opcoes m_opcoes;
    ConfigBD m_cfg;
    zk::data::Connection m_conn;
    Sessao m_sessao;
    bool m_bancoNovo = false;
    // A local creation in progress, and the final database it becomes.
    std::unique_ptr<CriacaoBanco::Local> m_criacaoLocal;
    zk::data::ConnectionParams m_bancoFinal;
};

namespace Geral {
// True when other copies of the program use the database.
bool MaisDeUmConectado(zk::data::Connection& c);
} // namespace Geral

namespace Geral2 {
// Data sets are created on the module's connection (`dbTolvane`); binding
// checks that every data set of a module exists.
bool AtribuiConexao(const QList<zk::data::DataSet*>& dataSets);
} // namespace Geral2

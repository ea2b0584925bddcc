#pragma once
// Rules of the employee registry, without widgets: the listing statement
// (first 50, the client and dismissal matrix, the search items), the field
// checks while typing, the save with its checks in order, the folder
// number, the name-change audit and the access audit in one transaction,
// the derived values of the employee row, the look-ups behind the screen's
// description labels, the PCMSO scope look-ups and the checks of the
// medical-record button. TfrmEmpregadoCad calls them; tests call them
// directly.
//
// A refused check throws zk::ValidationError (message, field to focus, title); any
// database failure throws zk::DbError after everything the save wrote was
// rolled back. Statements take every value as a parameter; the columns of a
// search come from the fixed item list here.

#include "core/GeralPCMSO.h"
#include "platform/common/Error.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace Empregados {

using zk::data::Connection;

// Listing ---------------------------------------------------------------

// "Procura por:" items, in the combo's order.
enum Item { ItemCodigo = 0, ItemNome, ItemCPF, ItemPasta, ItemCodigoEspecial };
QStringList titulosItens();
QString colunaDoItem(int item); // "CODIGO", "NOME", "CPF", "NR_PASTA", "CODIGO_ESPECIAL"

inline constexpr int kLimiteLista = 50;

struct Filtro {
    int idClienteSel = 0;
    bool mostrarDemitidos = false;
    bool selecao = false; // the screen is a picker
    bool todosClientes = false; // "Procurar em todos os clientes"
    bool abertura = false; // the opening list: sector and function inner-joined
};

struct Consulta {
    QString sql;
    QVariantMap params;
    // The same list when it has at most limitePoucas rows, for
    // PagedQueryModel::setQuery.
    QString sqlPoucas;
    int limitePoucas = 0;
};

// The client and dismissal conditions of the search matrix; empty: none.
QString condicaoClienteDemissao(const Filtro& f, QVariantMap& params);
// First 50 employees (list row columns) ordered by the item's column; with a
// non-empty text filtered by it ("begins with", or anywhere for
// `qualquerPosicao`), the name without regard to case and accents. sqlPoucas
// takes the first 51 matches in table order and sorts them, so a rare match
// costs one scan instead of a walk of the whole name index.
Consulta consultaLista(const Filtro& f, int item, const QString& texto, bool qualquerPosicao);
// The open-list mode's locate: does the value begin with the text, accents
// removed from both and case ignored?
bool comecaSemAcento(const QVariant& valor, const QString& texto);
// One list row, for the grid after a save.
QVariantMap linhaLista(Connection& c, int idCliente, int codigo);

// Field checks while typing -----------------------------------------------

// Result of leaving the CPF box: the message to show (empty: none) and
// whether the focus must stay in the box.
struct ChecagemCampo {
    QString mensagem;
    bool retemFoco = false;
};
ChecagemCampo checaCPF(const QString& cpf, bool esocialObrigatorio);
ChecagemCampo checaNIT(const QString& nit);
// "(123.456.789-09)"; empty for an empty CPF.
QString cpfFormatado(const QString& cpf);
// The name-exists warning on leaving the name box (empty: none); never blocks.
QString avisoNomeExistente(
    Connection& c, int idClienteSel, const QString& nome, bool incluindo, const QString& nomeChecaAlteracao);
// "1 ano.", "34 anos."; empty for no date or 0.
QString textoIdade(const QDate& nascimento, const QDate& hoje);

// Derived values ------------------------------------------------------------
QString NomeEscolaridade(const QString& codigo);
QString EstadoCivil(const QString& codigo);

// Save ------------------------------------------------------------------

struct Contexto {
    int idClienteSel = 0;
    int idEmpresa = 0;
    int idUsuario = 0;
    QString ip;
    bool esocialObrigatorio = false; // ESOCIAL_CPF_NIT_DTNASC > 0 or the run-time flag
    bool clienteAvulso = false; // the selected client is the walk-in client
    int avulsoCadastrado = 0; // PARAMETROS_GERAIS.AVULSO_CADASTRADO
    bool alteracao = false; // "&Altera" started this edit
    QString nomeAnterior; // name when "&Altera" was pressed
    QString cpfAnterior; // CPF when "&Altera" was pressed
    // Text of "Cliente locado para informação no PPP"; empty leaves the column.
    QString clientePPP;
    QDateTime agora;
    // An alteration: the written columns (colunasGravadas) as the row was
    // loaded. The save compares them with the stored row before it writes
    // anything, so it never overwrites what another desk saved meanwhile.
    QVariantMap carregado;
    // A photo taken or cleared while editing (empty bytes: cleared); written
    // under the saved CPF in the save's transaction. Nothing: left as stored.
    std::optional<QByteArray> foto;
};

// The global-parameter values the save needs, read into a context.
void leParametros(Connection& c, Contexto& ctx, bool gerarEventosEsocial);

// Every check of the save, in order; throws zk::ValidationError at the first refusal.
void valida(Connection& c, const QVariantMap& empregado, const Contexto& ctx);
// The eSocial identification rule of the employee's client; throws zk::ValidationError.
void ChecaCPF_NIF(Connection& c, const QVariantMap& empregado);

struct Resultado {
    int codigo = 0;
    int nrPasta = 0;
    int linhasAuditoria = 0;
    QVariantMap valores; // the row as stored
};
// Validates, then writes in one transaction: a new employee's number and
// folder number, the derived values, the name-change audit rows of every
// record (or the inclusion's access audit) and the row. Nothing stays
// written when any step fails. An alteration first checks the stored row
// against ctx.carregado: changed or removed by another desk, it throws
// zk::ConflictError ("O registro foi alterado por outro usuário. Carregue-o
// novamente."); without the loaded values it throws zk::Error.
Resultado salva(Connection& c, QVariantMap empregado, const Contexto& ctx);

// Deletes one employee with everything that hangs on it: the medical
// records with all their child rows, the S-2240 events with their agents,
// protective equipment, responsible parties and history, the S-2220 events
// with their exams and history, the S-2210 and S-2221 events with their
// history, the appointments and cancelled appointments, the call-list rows
// of the employee's client, his readmission, function-change, admission
// label, vaccination and S-2240 sequence rows, and the employee's row; one
// EXC_EMPREGADO audit row (ctx: company, operator, address, moment) is
// written for each of his records, whatever client holds it. The photo
// stays with its CPF. Runs in a savepoint of the caller's transaction when
// one is active, else in its own; throws zk::DbError and leaves everything
// as it was when any step fails, or when the employee is no longer there.
void elimina(Connection& c, int idCliente, int codigo, const QString& nome, const Contexto& ctx);

// Is the client the walk-in client (PARAMETROS_GERAIS.NOME_CLIENTE_SEM_CONTRATO)?
// Audit rows name a record's one-off client only for its records.
bool ClienteSemContrato(Connection& c, int idCliente);

// What the delete of one employee will remove, read without writing: for
// the confirmation.
struct Previa {
    int fichas = 0;
    int eventos = 0; // S-2210, S-2220, S-2221 and S-2240
    int eventosEnviados = 0; // of them, past "A VALIDAR"
    int agendamentos = 0;
};
Previa previaEliminacao(Connection& c, int codigo);
// The delete's question; with sent events, a line saying how many go with him.
QString perguntaEliminacao(const Previa& p);

// The columns the registry writes, in table order.
const QStringList& colunasGravadas();
// The written columns of one stored employee, as Contexto::carregado wants
// them; empty when there is no such employee.
QVariantMap carregaEmpregado(Connection& c, int idCliente, int codigo);

// New row: the parameter defaults.
struct Padroes {
    int cidade = 0;
    QString estado;
};
Padroes padroesNovoRegistro(Connection& c, int idEmpresa, int idUsuario);
// The selected client's "PRODUÇÃO" sector, created when missing; throws
// zk::DbError when it can be neither read nor created.
int IncluiSetorGenerico(Connection& c, int idCliente);

// Look-ups of the description labels ---------------------------------------
QString descSetor(Connection& c, int idCliente, int codigo);
QString descFuncao(Connection& c, int idCliente, int codigo);
struct Cidade {
    QString nome;
    QString ibge;
    QString estado;
};
std::optional<Cidade> cidade(Connection& c, int idCidade);
std::optional<QString> descCategoria(Connection& c, const QString& codigo);
std::optional<QString> descCentroCusto(Connection& c, int idCliente, int codigo);
// The message of a look-up box whose code the table does not have, as it is
// shown on leaving the box while editing: "Setor não cadastrado", "Função não
// cadastrada", "Cidade não cadastrada", "Cidade de Naturalidade não
// cadastrada", "Categoria inexistente", "Centro de Custos não cadastrado".
// Empty when the code exists, when the box is empty or 0, and for any other
// column. Sectors, functions and cost centres are those of `idCliente`.
QString codigoInexistente(Connection& c, const QString& coluna, int idCliente, const QVariant& codigo);
// The street line of a postcode answer, cut to 98 characters past 100.
QString enderecoDoCEP(const QString& tipo, const QString& logradouro, const QString& complemento);

struct Opcao {
    int codigo = 0;
    QString descricao;
};
// Active sectors / functions of the client, by description.
QVector<Opcao> setoresCliente(Connection& c, int idCliente);
QVector<Opcao> funcoesCliente(Connection& c, int idCliente);
QVector<Opcao> centrosCustoCliente(Connection& c, int idCliente);
QVector<QPair<QString, QString>> categorias(Connection& c); // code, description
// Active clients other than `idCliente`, by name: the PPP box.
QStringList clientesPPP(Connection& c, int idCliente);

// PCMSO scope ---------------------------------------------------------------
// The client's last base year (Geral2::UltimoAnoBase_PCMSO; 0: none).
int ultimoAnoBase(Connection& c, int idCliente);
// The employee's group in that base year (Geral2::GrupoPCMSONoAnoBase).
using GrupoPCMSO = Geral2::GrupoPCMSO;
std::optional<GrupoPCMSO> grupoPCMSO(Connection& c, int idCliente, int setor, int funcao, int anoBase);
// The functions of the sector's groups, and the sectors of the function's groups, by description.
QVector<Opcao> funcoesPCMSO(Connection& c, int idCliente, int setor, int anoBase);
QVector<Opcao> setoresPCMSO(Connection& c, int idCliente, int funcao, int anoBase);

// The employee and the selected client ---------------------------------------
// Under the installation variant V::EmpregadoDoClienteSelecionado
// (core/Variantes.h) every action on an employee of a client other than the
// selected one is refused, even when all clients are listed.
extern const QString kEmpregadoDeOutroCliente;
// Under the variant, throws zk::ValidationError(kEmpregadoDeOutroCliente) for an
// employee of another client; an employee without client (0) passes.
void verificaClienteDoEmpregado(int idClienteEmpregado, int idClienteSel);

// Medical-record button -----------------------------------------------------
struct ParametrosFicha {
    int idClienteSel = 0;
    int medicoCoordenador = 0;
};
// The checks before the record list opens, in order (the variant's after the
// deactivated sector and function); throws zk::ValidationError. A
// client whose financial status forbids records throws ErroStatus.
class ErroStatus : public zk::Error {
public:
    using zk::Error::Error;
};
void verificaFichaMedica(Connection& c, const QVariantMap& empregado, const ParametrosFicha& p);
extern const QString kTituloStatus;
extern const QString kTextoStatus;

} // namespace Empregados

namespace Empregados {

// The operator's parameters the screen reads (PARAMETROS of the company and
// operator; zero when the row is missing).
struct ParametrosTela {
    int buscaAberta = 0; // BUSCA_EMPREGADOS_ABERTO
    int mostrarTodos = 0; // MOSTRAR_TODOS_EMPREGADOS
    int alteraFicha = 0; // CAD_EMP_ALTERA_FICHA
    int medicoCoordenador = 0; // MEDICO_COORDENADOR
    int lancarSetorGenerico = 0; // PARAMETROS_GERAIS.LANCAR_SETOR_GENERICO_BRANCO
    int vip = 0; // PARAMETROS_GERAIS.VIP_CONSIDERAR_TRATAMENTO
};
ParametrosTela leParametrosTela(Connection& c, int idEmpresa, int idUsuario);
// Stores "Procurar em todos os clientes" in a transaction of its own; a
// failure is rolled back and thrown (zk::DbError).
void gravaMostrarTodos(Connection& c, int idEmpresa, int idUsuario, bool todos);

} // namespace Empregados

#pragma once
// The event panel's rules: the client list and its search, the event lists
// with their filters, the tick of one row, the selection groups, the
// batch-of-50 selection, the open-records check, the synchronisation of the
// authorised rows at opening, the hide-dismissed option, the conversion to
// production, the configuration of the engine for the selected client and
// the XML folders. The panel (screens/eSocialPainel) calls them; they take
// the connection and plain values, build every statement from fixed
// fragments with every value bound, and throw zk::DbError (or
// zk::ValidationError for a folder outside the chosen one).

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

// The four event kinds the panel lists.
enum class Evento { S2220, S2240, S2210, S2221 };

// "ES1_EVENTOS_S_2220", ...; the key column ("ID_EVENTO" or "ID_CODIGO").
QString tabelaEvento(Evento e);
QString chaveEvento(Evento e);

// The event row with key `chave`, read again (another desk may have sent or
// answered it since a list was read); only the client's own row when
// `idCliente` is above 0.
std::optional<QSqlRecord> leEvento(zk::data::Connection& c, Evento e, int chave, int idCliente);

// The filter state of the lists.
struct FiltroPainel {
    int idCliente = 0;
    QDate dataInicial; // invalid: no bound
    QDate dataFinal;
    bool pelaDataRecibo = false; // date basis on "Data do Recibo"
    QString tipoFiltro = QStringLiteral("SEM"); // "SEM", "AUT", "REJ", "REI", "PRO"
    QString tipoExame = QStringLiteral("TODOS"); // "TODOS", "ADM", "PER", "MUD", "RET", "DEM" (S-2220)
    bool ocultarDemitidos = false; // S-2240
};

struct ConsultaSQL {
    QString sql;
    QVariantMap params;
};

// The list query of S-2220, S-2240 or S-2221 (S-2210 gives an empty
// statement): the event row joined to its employee, client, and the
// employee's current function and sector, so an event whose employee,
// sector or function is gone is not listed.
ConsultaSQL LancaEmpregadosSQL(Evento e, const FiltroPainel& f);
std::vector<QSqlRecord> listaEventos(zk::data::Connection& c, Evento e, const FiltroPainel& f);

// The S-2210 list of a client in one query, ordered by NOME_EMPREGADO: the
// event columns, the employee's current sector and function with their
// descriptions (blank when gone) and MENSAGERIA_DATA_RECIBO.
std::vector<QSqlRecord> LancaEmpregados(zk::data::Connection& c, int idCliente);

// The S-2220 exam-type abbreviation of EXMEDOCUP_TPEXAMEOCUP: "0" ADM,
// "1" PER, "3" MUD, "2" RET, "9" DEM, else empty.
QString tipoExameAbreviado(const QString& tpExameOcup);

// "Situação detalhada" of a list row: the heading names the employee and
// CPF, the text the row's situation and the problems its last validation
// stored (read from the event, the list not carrying that memo).
struct SituacaoDetalhada {
    QString titulo;
    QString texto;
};
SituacaoDetalhada situacaoDetalhada(zk::data::Connection& c, Evento e, const QSqlRecord& linha);

// Why a list of the panel shows no row, said where its rows would be: no
// client selected; the problems of the client's eSocial data (the client
// check's messages, one a line); a filter hiding the rows; else where the
// kind's events come from.
QString motivoListaVazia(Evento e, int idCliente, bool clienteValidado, const QString& problemasCliente,
    const QString& tipoFiltro = QStringLiteral("SEM"));

// Client list ---------------------------------------------------------
enum class ProcuraCliente { Codigo, RazaoSocial, Cnpj, Fantasia, Cnae };
// Active clients that generate eSocial events, with their group; `texto`
// empty gives all; name and trade name match anywhere, accent- and
// case-insensitive; code, CNPJ and CNAE match from the start.
std::vector<QSqlRecord> clientesEnviar(zk::data::Connection& c, ProcuraCliente coluna, const QString& texto);

// Opening ------------------------------------------------------------
// Every S-2240, S-2220 and S-2221 row of every client authorised with a
// receipt gets its five step flags "S"; S-2210 rows are not touched. Each
// statement is its own step: a failure is rolled back and the next runs.
void sincronizaAutorizados(zk::data::Connection& c);

// PARAMETROS_GERAIS.OCULTAR_DEMITIDOS (>= 1 ticked) and its store.
bool ocultarDemitidos(zk::data::Connection& c);
void ProcessaOcultarDemitidos(zk::data::Connection& c, bool marcado);

// Whether the client has an open occupational record (exam type "0" to "4",
// situation neither "A" nor "I") with its exam date in the period (an
// invalid date sets no bound).
bool ChecaFichasEmAberto(zk::data::Connection& c, int idCliente, const QDate& inicial, const QDate& final);

// Ticks ---------------------------------------------------------------
// The columns one S-2220 / S-2240 row may get from the panel.
enum class ColunaEvento { Selecao, TipoAmbiente };
void RecebeEvento_2220_SQL(
    zk::data::Connection& c, int idCliente, int idEvento, const QVariant& valor, ColunaEvento coluna);
void RecebeEvento_2240_SQL(
    zk::data::Connection& c, int idCliente, int idEvento, const QVariant& valor, ColunaEvento coluna);

// Toggles SELECAO of one row (1 -> 0, anything else -> 1); the new value.
int alternaSelecao(zk::data::Connection& c, Evento e, int idCliente, int id);
// Ticks row `id` alone among the client's rows of `e`.
void marcaSomente(zk::data::Connection& c, Evento e, int idCliente, int id);

enum class GrupoSelecao { Todos, Autorizados, Validados, Gerados, Enviados, Reiniciados, Rejeitados };
// The wait text of a group as ticked or unticked.
QString textoGrupo(GrupoSelecao g, bool marcado);
// Ticks (or unticks) the client's rows of the group on S-2220, S-2240 or
// S-2221; S-2210, and "Reiniciados" on S-2221, change nothing. Rows changed.
int aplicaGrupoSelecao(zk::data::Connection& c, Evento e, int idCliente, GrupoSelecao g, bool marcado);

// The batch-of-50 selection over a list (its rows in list order, with
// their key and MENSAGERIA_STATUS_EVENTO): the next 50 not-authorised rows
// ticked, every other row of the list unticked.
struct Contador50 {
    int contador = 1;
    int total = 50;
};
struct LinhaLista {
    int id = 0;
    QString status;
};
void selecionaDe50(zk::data::Connection& c, Evento e, const std::vector<LinhaLista>& linhas, Contador50& k);
// "Reinicia Contador": the counter back to the start and every tick of the
// client's rows of S-2220 or S-2240 cleared.
void reiniciaContador(zk::data::Connection& c, Evento e, int idCliente, Contador50& k);

int contaMarcados(zk::data::Connection& c, Evento e, int idCliente);
// The client's ticked S-2220 or S-2240 rows to production (IDEEVENTO_TPAMB
// "1"), in one transaction; other kinds change nothing. Rows changed.
int converteProducao(zk::data::Connection& c, Evento e, int idCliente);

// Engine configuration ------------------------------------------------
struct ConfiguracaoESocial {
    QString diretorioTemplates;
    QString diretorioEsquemas;
    QString certificado; // the stored name, empty when not installed
    int idCertificado = 0;
    QString versaoManual;
    QString cnpjTransmissor;
    QString nomeTransmissor;
    QString cnpjEmpregador;
    QString nomeEmpregador;
    int grupoEmpresa = 0; // GRUPO_ESOCIAL - 1
};
inline const QString kVersaoManual = QStringLiteral("S.01.03.00");
// The configuration for the selected client: folders from the operator's
// parameters or `diretorioESocial` + "/Templates" and "/Esquemas"; the
// stored certificate when it is among `instalados`; the transmitter from the
// clinic or `transmissorFixo` when set.
ConfiguracaoESocial Configuracao_eSocial(zk::data::Connection& c, int idEmpresa, int idOperador, int idCliente,
    const QString& diretorioESocial, const QStringList& instalados, const QString& transmissorFixo);
// "Confirma": the one configuration row with the chosen certificate.
void gravaConfiguracao(zk::data::Connection& c, const QString& certificado, int idCertificado);

// One part of an export path: letters, digits, blank, "_", "." and "-" kept,
// no leading dot.
QString parteSegura(const QString& texto);
// The export folder "<escolhida>/[_Grupo_<desc>/]_<name>-COD.<id6>/<kind>"
// (not created); throws zk::ValidationError when it would lie outside.
QString pastaExportacao(zk::data::Connection& c, int idCliente, const QString& escolhida, Evento e);
// "S-2220", ...
QString nomeEvento(Evento e);

// The automatic closing of a client's open records in a period (the medical
// record's Geral::BaixaAutomaticaFichas, registered with the panel) under
// this name: void(Connection&, int idCliente, const QDate& inicial, const
// QDate& final), throwing zk::Error on failure.
inline const QString kServicoBaixaAutomaticaFichas = QStringLiteral("Geral.BaixaAutomaticaFichas");

// The installation's host of the government portal's documentation.
QString hostPortalESocial();
QString TransmissorCnpjFixo();

} // namespace eSocial

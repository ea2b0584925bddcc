#pragma once
// The PCMSO scope as the rest of the system reads it: the group of an
// employee (over core's one rule, Geral2::GrupoPCMSOEmpregado, so the
// registries that are built before this library find the same group), the
// code tables of the scope with their texts, and the lists the scope screen
// shows (sectors of a base year, groups of a sector, functions, agents and
// exams of a group, the ASO marks). Reads throw zk::DbError; the few writes
// (the ready-to-print toggle, the sector information row, the plan
// configuration row) run in their own transaction or a savepoint of the
// caller's.

#include "core/GeralPCMSO.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace EscopoPCMSO {

using Grupo = Geral2::GrupoPCMSO;

// The group of the employee (EMPREGADO.CODIGO): its client, sector and
// function in the client's own last base year. Nothing for an unknown
// employee or one outside the scope.
std::optional<Grupo> grupoDoEmpregado(zk::data::Connection& c, int idEmpregado);

// Code tables ---------------------------------------------------------------

// Clinical-exam periodicity (PERIODICIDADE_EXAME_CLINICO).
enum class Periodicidade { PorFaixaEtaria, Anual, Semestral, Trimestral, Bianual, NaoDefinida };
Periodicidade periodicidade(const QString& codigo);
QString codigo(Periodicidade p); // "P", "A", "S", "T", "B"; empty when not defined
QString textoEditor(Periodicidade p); // "Anual"; empty when not defined
QString textoEscopo(Periodicidade p); // " ANUAL", " (NÃO DEFINIDO)"
int meses(Periodicidade p); // 12, 6, 3, 24; 0 by age or not defined

// ASO message on work at height (OBS_ASO_APTO_TRAB_ALT).
enum class MensagemAltura {
    NaoMostrar = 1,
    Altura = 4,
    AlturaEspacoConfinado = 5,
    EspacoConfinado = 6,
    NaoDefinida = 0
};
MensagemAltura mensagemAltura(const QVariant& valor);
QString texto(MensagemAltura m); // "(NÃO DEFINIDO)" when not defined

// Occurrence (INTENSIDADE) and grade (GRAU_DE_RISCO) of a group's agent.
enum class Ocorrencia { Continuo, Intermitente, Eventual, NaoDefinida };
Ocorrencia ocorrencia(const QString& codigo);
QString codigo(Ocorrencia o);
QString texto(Ocorrencia o); // "Contínuo"; empty when not defined
enum class Grau { Pequeno, Medio, Grande, NaoDefinido };
Grau grau(const QString& codigo);
QString codigo(Grau g);
QString texto(Grau g); // "Pequeno"; empty when not defined

// "ATUALIZAÇÃO" for "A", "ELABORAÇÃO" for anything else (null included).
QString textoTipoRevisao(const QString& tipo);
// An ASO mark: only 1 is yes.
bool marcado(const QVariant& valor);
QString simNao(const QVariant& valor); // "SIM" / "NÃO"

// Lists of the scope screen ------------------------------------------------------

struct SetorEscopo {
    int codigo = 0;
    QString setor;
    QString prontoImpressao; // "S" ready to print
    bool desativadoNoPeriodo = false;
};
// The sectors of the client that have a group in the base year, by
// description, each once. A sector deactivated (DESATIVADO 1) is listed only
// when it was deactivated on or after the year's start, and is then marked.
QVector<SetorEscopo> setoresDoAnoBase(zk::data::Connection& c, int idCliente, int anoBase, const QDate& inicio);

struct GrupoDoSetor {
    int idEscopo = 0;
    QString descricao;
    bool prontoImpressao = false; // the sector's PRONTO_IMPRESSAO is "S"
    bool setorDesativado = false;
};
QVector<GrupoDoSetor> gruposDoSetor(zk::data::Connection& c, int idCliente, int idSetor, int anoBase);

struct Item {
    int codigo = 0;
    QString descricao;
};
// The functions of a group, by description.
QVector<Item> funcoesDoGrupo(zk::data::Connection& c, int idCliente, int idEscopo);

struct AgenteDoGrupo {
    QString risco; // letter
    int idAgente = 0;
    QString codigoESocial;
    QString descricao;
    QString ocorrencia; // code
    QString grau; // code
};
// The risk agents of a group, by risk letter and description.
QVector<AgenteDoGrupo> agentesDoGrupo(zk::data::Connection& c, int idEscopo);

struct ExameDoGrupo {
    QString codigo;
    QString exame;
    bool adm = false, per = false, mud = false, ret = false, dem = false;
    int mesesAposAdmissao = 0;
    int mesesPeriodicidade = 0;
};
QVector<ExameDoGrupo> examesDoGrupo(zk::data::Connection& c, int idEscopo);

// What the ASO configuration panel shows of a group.
struct ConfiguracaoAso {
    QString periodicidade; // " ANUAL"
    QString altura; // "Apto para trabalhar em Altura"
    // The nine marks in the panel's order (Romberg, mobile machines, food,
    // electricity, vehicle, heavy machines, large vehicle, unfit for
    // electricity, air-traffic platform), "SIM" or "NÃO".
    QStringList marcas;
    QString setor; // the trimmed description of the group's sector
};
// The panel's nine captions, in its order.
const QStringList& rotulosMarcasAso();
std::optional<ConfiguracaoAso> configuracaoAso(zk::data::Connection& c, int idEscopo);

// Switches the sector's PRONTO_IMPRESSAO between "S" and "N"; the new value.
// With `prontoMostrado` (the state the operator saw: true for "S"), a sector
// another desk switched meanwhile is left as that desk left it and
// zk::ConflictError is thrown: switching it again would silently undo that
// desk's change.
QString alternaProntoImpressao(
    zk::data::Connection& c, int idCliente, int idSetor, std::optional<bool> prontoMostrado = std::nullopt);

// Creates the empty ESCOPO_INF_SETORES row of (client, sector) when it is
// missing; true when it created it.
bool garanteInformacoesSetor(zk::data::Connection& c, int idCliente, int idSetor);

// The agent catalogue search of the risk tab.
enum class ProcuraAgente { Descricao, Codigo, CodigoESocial };
// The risk letter of the risk tab's page `indice` in its order (F, Q, B, E,
// X, R, S, T, U, Z); empty outside it. The page "Penosos" searches "S".
QString letraDaPagina(int indice);
// The agents of the letter that match the text (parameters only): the
// description anywhere (accent- and case-insensitive), the code equal to the
// text's digits, or the eSocial code anywhere; with `soESocial` only agents
// with an eSocial code. An empty text (or no digit in "Código") lists the
// whole letter by DESCRICAO_ORDENADA.
QVector<AgenteDoGrupo> procuraAgentes(zk::data::Connection& c, int idEmpresa, const QString& letra, ProcuraAgente modo,
    const QString& texto, bool soESocial);

} // namespace EscopoPCMSO

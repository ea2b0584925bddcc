#pragma once
// Rules of the risk agent catalogue (tables AGENTE and AGENTE_EXAMES): the
// risk groups with their titles and eSocial "other" codes, the code and
// group text a new agent is stored with, what an alteration may change and
// writes, the sort key DESCRICAO_ORDENADA, the agent-number generator's
// adjustment, the duplicate check per group and company, the cleaning of the "Código"
// search text, and the references that refuse deleting an agent. No
// widgets: the catalogue screen collects what was typed and calls these. A
// refused value throws zk::ValidationError; database failures throw
// zk::DbError.

#include <QChar>
#include <QString>
#include <QVariantMap>

#include <QList>

#include <array>
#include <functional>
#include <optional>

namespace zk::data {
class Connection;
}

namespace AgentesRegras {

// A risk group (column ID_RISCO), in the order of the group choice.
struct Grupo {
    QChar letra; // 'F'
    QString titulo; // "FÍSICOS": the group choice's item and GRUPO_ESOCIAL
    QString codigoOutros; // "01.01.999"; empty for the groups without one
};
const std::array<Grupo, 9>& grupos();
// The group of a letter; nullptr for a letter without an item (S, a legacy A).
const Grupo* grupo(QChar letra);

// The five ergonomic sub-groups, each with its "other" code.
struct Subgrupo {
    QString titulo; // "ERGONÔMICOS - AMBIENTAIS"
    QString codigoOutros; // "04.04.999"
};
const std::array<Subgrupo, 5>& subgruposErgonomicos();

// True for the nine "other" codes: an agent of the user's own making placed
// under its group's code.
bool codigoOutros(const QString& codigoEsocial);

// What a new agent is stored with: CODIGO_ESOCIAL and GRUPO_ESOCIAL.
struct Classificacao {
    QString codigoEsocial;
    QString grupoEsocial;
};
// New agents exist only in the groups F, Q, B, E and X; `subgrupo` (0 to 4)
// chooses the ergonomic sub-group and is ignored for the other groups.
// nullopt for any other letter or an ergonomic sub-group out of range.
std::optional<Classificacao> classificacaoNova(QChar letra, int subgrupo = 0);

// Whether an alteration may change the description: an agent with a
// genuine eSocial code keeps the table's wording; one with an "other" code
// or none is the user's own.
bool descricaoEditavel(const QString& codigoEsocial);

// The classification shown for a stored agent: the ergonomic sub-group
// named in GRUPO_ESOCIAL, else the first item of its group (the first
// sub-group for E, the group's title otherwise); empty for a letter without
// a group.
QString classificacaoExibida(QChar letra, const QString& grupoEsocial);

// What an alteration's save writes besides the typed values (column ->
// value): always DESCRICAO_ORDENADA; with an eSocial code, GRUPO_ESOCIAL =
// the shown classification (kept as stored when the letter has no group,
// rather than emptied); without a code, GRUPO_ESOCIAL emptied.
QVariantMap ajustesDaAlteracao(
    QChar letra, const QString& codigoEsocial, const QString& grupoEsocial, const QString& descricao);

// The sort key kept beside the description: its first 99 characters.
QString descricaoOrdenada(const QString& descricao);
// Fills DESCRICAO_ORDENADA of every agent (all companies) that has none, in
// one transaction; rows that have one keep it. Returns the rows filled.
int preencheDescricoesOrdenadas(zk::data::Connection& c);

// Raises generator CODIGO_AGENTE to the highest agent number (all
// companies) when it is below it, so that a new agent never takes a number
// in use; never lowers it (a lowered generator hands out the numbers of
// deleted agents again and collides with another desk's insert). Returns
// the generator's value afterwards.
qint64 ajustaGeradorAgente(zk::data::Connection& c);

// The duplicate check of a save. Inserting (`descricaoAnterior` null): any
// agent of the company with this description in the group refuses it with
// "Este agente já está cadastrado". Editing (`descricaoAnterior` = the
// description when the alteration started): refused with "Você está
// tentando alterar o agente atual para um já existente" only when the
// description was changed to one another agent of the group has. A legacy
// letter A is looked up as X.
void verificaDuplicado(zk::data::Connection& c, int idEmpresa, QChar letra, const QString& descricao,
    const QString& descricaoAnterior = QString());

// The "Código" search text as the edit shows it: every character that is
// not a digit removed ("12A" gives "12").
QString textoBuscaCodigo(const QString& texto);
// The agent number that text searches for; nullopt when no digit remains or
// the number does not fit an agent number.
std::optional<int> numeroBuscaCodigo(const QString& texto);

// The first reference that refuses deleting the agent (by its number, all
// companies), in the order the checks run: the S-2240 rows of the
// formatting groups, the PCMSO groups, LTCAT, the PGR inventory, the PGR
// action plan, the legacy PPRA recognition, the medical records. nullopt
// when nothing refers to it.
std::optional<QString> impedimentoEliminacao(zk::data::Connection& c, int idAgente);
// Deletes the agent of the company together with its exam rows, in one
// transaction, when nothing refers to it; a refusal (zk::Error with the
// reference's message) writes nothing. Throws zk::Error "O registro não
// existe mais no banco de dados." when another desk deleted it first.
void eliminaAgente(zk::data::Connection& c, int idEmpresa, int idAgente);

// The title of a risk letter in the printed listing ("Riscos Químicos");
// the letter itself for one outside the table.
QString tituloListagem(QChar letra);

// The catalogue's list: the agents of a risk letter (all companies), with
// the search of "Procura por" applied. An empty text, or a "Código" text
// without digits, lists the whole group; "Cód.eSocial" searches only the
// groups F, Q, B, E and X.
enum class ModoBusca { Descricao, Codigo, CodigoEsocial };
// A null letter searches every group (the agent adjustments' "Todos"): the
// "Código" mode and the eSocial box then keep to the nine groups of the
// group choice.
struct Busca {
    QChar letra;
    bool soEsocial = false; // only agents with an eSocial code
    ModoBusca modo = ModoBusca::Descricao;
    QString texto;
};
struct Condicao {
    QString sql; // the condition over AGENTE, named parameters only
    QVariantMap parametros;
    // The column the found agents are ordered by before the sort key; empty: the sort key alone.
    QString ordem;
};
// nullopt when the list stays as it was (an eSocial-code search on a group
// without eSocial codes).
std::optional<Condicao> condicaoBusca(const Busca& b);

// The exams that go with an agent (AGENTE_EXAMES).
struct ExameAgente {
    QString exame; // TIPO_EXAME.CODIGO
    QString descricao; // of the exam type (filled by examesDoAgente)
    // Admission, periodic, change of risk, return to work, dismissal.
    std::array<bool, 5> tipos { { false, false, false, false, false } };
    int mesesAposAdmissao = 0;
    int mesesPeriodicidade = 0;
};
// The agent's complementary exams of the company, by exam description
// (clinical exam types left out).
QList<ExameAgente> examesDoAgente(zk::data::Connection& c, int idEmpresa, int idAgente);
// Adds an exam to the agent under its risk letter, in its own transaction.
// An exam the agent already has is refused with "Exame já lançado".
void incluiExame(zk::data::Connection& c, int idEmpresa, int idAgente, QChar letra, const ExameAgente& e);
void eliminaExame(zk::data::Connection& c, int idEmpresa, int idAgente, const QString& exame);
// After the first save of a new agent: its exam rows, added while its group
// could still change, take the letter it was saved with.
void ajustaLetraDosExames(zk::data::Connection& c, int idEmpresa, int idAgente, QChar letra);
// The exam rows added to an agent whose inclusion was cancelled: nothing
// else carries that number, so they are removed (kept when an agent row with
// that number exists after all).
void descartaExamesSemAgente(zk::data::Connection& c, int idEmpresa, int idAgente);

// Converts an agent without eSocial code to its group's "other" code and
// title (`subgrupo` chooses the ergonomic sub-group, 0 to 4), with its sort
// key, in one transaction. Refused (zk::ValidationError) for an agent that
// has a code, and for the groups without an "other" code (R, T, U, Z and
// letters without a group). Throws zk::Error when the agent is gone or its
// code was set meanwhile.
inline const QString kConversaoComCodigo
    = QStringLiteral("Este agente não pode ser convertido para tipo \"outros\"pois já e um tipo de agente do eSocial");
void converteParaOutros(zk::data::Connection& c, int idEmpresa, int idAgente, int subgrupo = 0);
// The refusal of converting an agent of this letter; empty when it may be
// converted (the groups with an "other" code).
QString recusaConversao(QChar letra);

// The printed listing of the company's agents: one line per agent and exam,
// then one per agent without exams, by risk letter, agent description and
// exam description.
struct LinhaListagem {
    QChar letra;
    int idAgente = 0;
    QString descricao;
    QString exame; // exam description; empty for an agent without exams
};
QList<LinhaListagem> listagem(zk::data::Connection& c, int idEmpresa);

// The hazard of a number in PGR_TAB_PERIGOS; nullopt when there is none. A
// number of 0 or less is no hazard (an empty text).
std::optional<QString> descricaoPerigo(zk::data::Connection& c, int idPerigo);

} // namespace AgentesRegras

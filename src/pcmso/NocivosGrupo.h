#pragma once
// The eSocial Table-24 harmful agents of a formatting group (tables
// ESCOPO_TABELA24_AGE_NOC and its protective-equipment rows
// ESCOPO_TABELA24_AGE_NOC_EPI), as the S-2240 event reads them: the pages
// of the Table-24 list and its search, the launched list, the include under
// the table's rules, the delete, and the replacement of a code in every
// group of a client's base year.
//
// The rules the event depends on: "09.01.001" (absence of harmful agents)
// excludes every other code of the group; an association code is launched
// only through the catalogue agents linked to it, one row per agent. No
// widgets: the scope screen's S-2240 page hands in an Interlocutor for the
// messages, the question and the "05.01.001" agent picker, and nothing is
// written while it asks. A database failure rolls back whole and throws
// zk::DbError.

#include "core/Progresso.h"
#include "core/RegistryPesquisa.h"

#include <QString>

#include <array>
#include <vector>

namespace zk::data {
class Connection;
}

namespace NocivosGrupo {

// The code launched through a picker of the agents linked to it.
inline const QString kOutrosAssociados = QStringLiteral("05.01.001");

// A page of the Table-24 list: its caption and the DESCRICAO_GRUPO listed.
struct Pagina {
    QString titulo;
    QString grupo;
};
const std::array<Pagina, 6>& paginas();

// The first seventeen association codes (the chemical ones).
bool codigoAssociacaoQuimico(const QString& codigo);

// The Table-24 rows of a group; with a text, those whose description
// (case and accents ignored) or code holds it; by sort key.
enum class Procura { Descricao, CodigoESocial };
RegistryPesquisa::Consulta tabela24(
    const QString& grupo, Procura procura = Procura::Descricao, const QString& texto = QString());

// One line of the launched list.
struct Lancado {
    int idCodigo = 0; // ESCOPO_TABELA24_AGE_NOC.ID_CODIGO
    int idAgente = 0; // the catalogue agent standing for the code; 0 none
    QString codigo; // the Table-24 code (the agent's linked code when it has one)
    int idEscopo = 0;
    QString descricao;
    QString descricaoOrdenada;
    QString grupo; // the Table-24 group, or the linked code's subgroup
};
// The group's rows, one line per code without agent and per agent, by
// description.
std::vector<Lancado> lancados(zk::data::Connection& c, int idEscopo);

// A catalogue agent linked to "05.01.001", as its picker lists it.
struct AgenteAssociado {
    int idAgente = 0;
    QString codigoAssociado;
    QString descricaoOrdenada;
    QString risco;
};
// The agents of own company `idEmpresa` linked to `codigo`, by sort key.
std::vector<AgenteAssociado> agentesAssociados(zk::data::Connection& c, int idEmpresa, const QString& codigo);

// What the include shows and asks.
class Interlocutor {
public:
    virtual ~Interlocutor() = default;
    virtual void erro(const QString& mensagem) = 0; // title "Erro"
    // The eSocial alert window.
    virtual void alerta(const QString& titulo, const QString& mensagem) = 0;
    // Yes/No with No as the default; true only for Yes.
    virtual bool pergunta(const QString& titulo, const QString& mensagem) = 0;
    // The "05.01.001" picker over `agentes`: the agent chosen, 0 for none.
    virtual int escolheAgente(const std::vector<AgenteAssociado>& agentes) = 0;
};

// Adds Table-24 code `codigo` to group `idEscopo`, under the rules:
// - "09.01.001" with other codes held: asked first; Yes replaces every row
//   and equipment row of the group by it; held already: refused.
// - any other code while "09.01.001" is held: refused.
// - an ordinary code linked to a catalogue agent: a row with that agent,
//   unless the group holds the agent already (nothing happens); not linked:
//   a row without agent, refused when the code is held.
// - an association code: one row per linked agent; rows of agents still
//   linked stay as they are (evaluation and equipment kept), rows of agents
//   no longer linked go with their equipment; no linked agent: the alert.
// - "05.01.001": the agent chosen in the picker (agents of own company 1);
//   refused when the group holds that agent under it.
// Returns true when the group was written.
bool incluiNocivo(zk::data::Connection& c, int idEscopo, const QString& codigo, Interlocutor& i);

// Removes one row of the group with its own equipment rows.
void eliminaNocivo(zk::data::Connection& c, int idEscopo, int idCodigo);

// The groups of a client's base year whose sector exists.
std::vector<int> gruposDoAno(zk::data::Connection& c, int idCliente, int anoBase);

// Replaces code `codigoOrigem` by `codigoDestino` in every group of the
// client's base year that holds the old code and not the new one: each such
// group's rows of the old code (and their equipment) give way to one row of
// the new code without agent, with the evaluation of the group's first old
// row and the equipment of the row `idCodigoOrigem` of group
// `idEscopoOrigem`, where the user started. One transaction; returns the
// groups changed. An association code or "09.01.001" as the new code is
// refused (zk::ValidationError): the first must name an agent, the second
// would sit beside other codes.
int trocaRiscoNocivo(zk::data::Connection& c, int idCliente, int anoBase, int idEscopoOrigem, int idCodigoOrigem,
    const QString& codigoDestino, const QString& codigoOrigem, const zk::Progresso& progresso = {});

} // namespace NocivosGrupo

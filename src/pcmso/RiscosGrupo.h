#pragma once
// The risk agents of a formatting group (table ESCOPO_RISCOS_AGENTES): the
// pages of the risk tab by group letter, the catalogue list of a page and
// its text search, the launched list, the occurrence and grade codes, and
// the include, change and delete of a group's agent. Including an agent
// brings the agent's exams (AGENTE_EXAMES) the group still lacks into the
// group's exam list; an exam line the group already has is never changed,
// and deleting an agent never removes exams. No widgets: the scope screen's
// risk page calls these. A refusal throws zk::ValidationError; a database
// failure rolls back whole and throws zk::DbError.

#include "core/RegistryPesquisa.h"

#include <QChar>
#include <QString>
#include <QVariantMap>

#include <array>

namespace zk::data {
class Connection;
}

namespace RiscosGrupo {

// A page of the risk tab: its caption, the letter it lists and the text
// search's group index (-1: the page leaves the index as it was).
struct Pagina {
    QString titulo;
    QChar letra;
    int modoBusca;
};
const std::array<Pagina, 10>& paginas();

// The letter as the lists show it: "A" for the mechanical group "X".
QString letraExibida(const QString& idRisco);

// The stored codes of the dialog's options: occurrence C, I, E and grade P,
// M, G for the items 0 to 2; empty for any other item.
QString intensidade(int item);
QString grau(int item);
// The item of a stored code; 0 (the first) for another or an empty value.
int itemIntensidade(const QString& codigo);
int itemGrau(const QString& codigo);

// The catalogue list of a page: AGENTE rows of the letter (every own
// company), by letter and sort key; only those with an eSocial code when
// `soESocial`.
RegistryPesquisa::Consulta catalogo(QChar letra, bool soESocial);

// The text search of the catalogue list.
enum class Procura { Descricao, Codigo, CodigoESocial };
// Descrição: the description holds the text anywhere (case and accents
// ignored), by sort key; Código: the agent number of the text's digits (no
// row when none), by number; Cód.eSocial: the eSocial code holds the text,
// by code. An empty text gives the page's whole list.
RegistryPesquisa::Consulta busca(QChar letra, Procura procura, const QString& texto, bool soESocial);

// The catalogue columns of one agent (the lowest company holding its
// number); an empty map when there is none.
QVariantMap agente(zk::data::Connection& c, int idAgente);

// The launched list of a group: its rows joined with their agents, by letter
// and sort key, every letter.
RegistryPesquisa::Consulta lancados(int idEscopo);

// True when the group holds the agent under that letter.
bool jaLancado(zk::data::Connection& c, int idEscopo, QChar letra, int idAgente);

struct Lancamento {
    int idEscopo = 0;
    QChar letra;
    int idAgente = 0;
    QString intensidade; // C, I, E
    QString grau; // P, M, G
};

// Adds the agent to the group and, in the same transaction, a line for each
// exam of the agent (company `idEmpresa`) that the group lacks, with the
// agent's flags and months. Refuses an agent the group holds ("Agente já
// lançado") and codes outside the lists. Returns the exam lines added.
int incluiAgente(zk::data::Connection& c, int idEmpresa, const Lancamento& l);
// New occurrence and grade of a launched row; the exams stay as they are.
// `carregado` holds the row's INTENSIDADE and GRAU_DE_RISCO as the list
// showed them: another desk's change meanwhile, or a row gone, throws
// zk::ConflictError and nothing is written.
void alteraAgente(zk::data::Connection& c, const Lancamento& l, const QVariantMap& carregado);
// Removes the launched row; the exams stay.
void eliminaAgente(zk::data::Connection& c, int idEscopo, QChar letra, int idAgente);

} // namespace RiscosGrupo

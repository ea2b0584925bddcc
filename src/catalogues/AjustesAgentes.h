#pragma once
// Repairs of the risk agent catalogue, over all companies: merging a
// duplicate agent A into an agent B (A's references in the occupational
// tables move to B, then A goes when nothing else names it) and removing
// every agent without eSocial code that nothing refers to. No widgets: the
// adjustment screen asks the questions, shows the wait window and reads
// Esc through the callbacks. Each write is one transaction that rolls back
// whole; database failures throw zk::DbError.

#include <QChar>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace zk::data {
class Connection;
}

namespace AjustesAgentes {

// An agent as the merge names it: its number and its risk letter.
struct Agente {
    int id = 0;
    QChar risco;
};

// Merges A into B in one transaction. In each table that names agents by
// letter and number, A's rows (A's letter and number) become B's; rows A
// holds under another letter stay. Where a keyed table already holds B for
// the same parent (the same PCMSO group, record, exam, LTCAT function), A's
// row is deleted instead of becoming a duplicate key. B takes each of A's
// four texts that is not empty. A is deleted (with nothing left naming it)
// when it has no eSocial code and no table refers to it any more; otherwise
// it stays in the catalogue. `passo` is told each of the eight steps (1 to
// 8). Returns whether A was deleted. Throws zk::Error (nothing written)
// when A or B is no agent or A is B.
bool mescla(zk::data::Connection& c, const Agente& a, const Agente& b, const std::function<void(int)>& passo = {});

// Whether any table refers to the agent's number: the eight tables the
// merge rewrites and the S-2240 rows of the PCMSO groups, the PGR inventory
// (risks and protective equipment), the PGR action plan and the standard
// risk sets.
bool referenciado(zk::data::Connection& c, int idAgente);

// The agents (numbers) without eSocial code that nothing refers to. After
// each candidate `continua(feitos, total)` is asked; false cancels the scan
// and gives nullopt.
std::optional<QList<int>> naoUtilizados(
    zk::data::Connection& c, const std::function<bool(int feitos, int total)>& continua = {});
// Removes the listed agents in one transaction (those that gained an
// eSocial code or a reference since the scan stay); `progresso(feitos,
// total)` after each. Returns how many were removed.
int removeAgentes(
    zk::data::Connection& c, const QList<int>& agentes, const std::function<void(int, int)>& progresso = {});

} // namespace AjustesAgentes

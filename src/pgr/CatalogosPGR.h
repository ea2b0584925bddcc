#pragma once
// Rules of the three PGR catalogues: the actions of the action plans
// (PGR_TAB_ACOES), the hazards (PGR_TAB_PERIGOS) and the texts of the
// exposure-monitoring criteria (PGR_TAB_DEF_AC_CRIT_MONIT, by kind). The
// delivered rows "AÇÃO INDEFINIDA" and "PERIGO INDEFINIDO" are never edited
// nor deleted; an action or hazard the plans, risks or agents refer to is
// not deleted either. Writes run in one transaction and throw zk::Error.

#include "core/RegistryPesquisa.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::data {
class Connection;
}

namespace CatalogosPGR {

enum class Catalogo { Acoes, Perigos, Criterios };

inline const QString kKindMonitoracao = QStringLiteral("MONITORACAO");
inline const QString kFavorDescricao = QStringLiteral("Favor informar a descrição.");

// The refusal of editing or deleting a delivered row; empty for any other.
QString recusaAlteracao(Catalogo cat, const QString& descricao);
QString recusaEliminacao(Catalogo cat, const QString& descricao);
// The tables whose rows refer to an entry, in the order they are checked.
QList<RegistryPesquisa::Referencia> referencias(Catalogo cat);
// The first reference's message; empty when nothing refers to the entry.
QString referencia(zk::data::Connection& c, Catalogo cat, int id);
// "Favor informar a descrição." for a blank text.
void validaDescricao(const QString& descricao);
// Deletes the entry; refuses a delivered row or one referred to.
void elimina(zk::data::Connection& c, Catalogo cat, int id);

// The hazards' generator := the highest ID_CODIGO (0 when empty), so
// hazards written by other means keep their numbers.
void ajustaGeradorPerigos(zk::data::Connection& c);

// The six texts a kind starts with.
const QStringList& criteriosPadrao();
// Inserts the six texts when the kind has no row; returns how many.
int garanteCriteriosPadrao(zk::data::Connection& c, const QString& tipo);

} // namespace CatalogosPGR

#pragma once
// The imports into the inventory's selected exposure group (the target)
// from another group of the same revision (the source): the ticked risks,
// each overwriting the target's risk of the same agent except its own map,
// second photo and remarks, with the source group's EPIs merged in; and
// the ticked plan items whose agent the target already has, each once.
// Each import is one transaction: a failing row stops it with nothing
// written, and the caller says so (zk::DbError). Refusals throw
// zk::ValidationError.

#include "pgr/DMPGR.h"

#include <QList>
#include <QString>

namespace zk::data {
class Connection;
}

namespace ImportacaoEntreGHE {

using PGR::GHE;

inline const QString kSemGHE = QStringLiteral("Não existe um GHE definido !!!");
inline const QString kSemRisco = QStringLiteral("Favor checar pelo menos um risco !!!");
inline const QString kSemPlano = QStringLiteral("Favor checar pelo menos um plano de ação !!!");
inline const QString kPlanoSemRisco = QStringLiteral(
    "Alguns planos selecionados não puderam ser importados poruqe o risco pertencente a ele não está laçado no "
    "inventario de riscos de destino !!!");
inline const QString kFalhaImportacao
    = QStringLiteral("Ocorreram erros na importação. Nada foi importado; tente novamente !!!");

struct Risco {
    int idAgente = 0;
    int idPerigo = 0;
};
// Imports the ticked risks (kSemRisco when none) and merges the source
// group's EPIs; returns how many risks were written.
int importaRiscos(zk::data::Connection& c, const GHE& origem, const GHE& destino, const QList<Risco>& marcados);

// A plan item of the source group as its selection list shows it.
struct Plano {
    int idAgente = 0;
    int idAcao = 0;
    int idPerigo = 0;
    QString tipoRisco, agente, acao, meta;
    QString prazo; // end month, "YYYYMM"
};
// The group's plan items sorted by their risk-group word.
QList<Plano> planos(zk::data::Connection& c, const GHE& g);

struct ResultadoPlanos {
    int importados = 0;
    bool semRisco = false; // an item was left out: the target lacks its agent
};
// Imports the ticked plan items (kSemPlano when none). An item starts in
// the source's start month, never after its end month.
ResultadoPlanos importaPlanos(
    zk::data::Connection& c, const GHE& origem, const GHE& destino, const QList<Plano>& marcados);

} // namespace ImportacaoEntreGHE

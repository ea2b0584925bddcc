#pragma once
// The yearly price readjustment of contracts: the chosen clients' price
// items (CONTRATOS_SERV_ITENS) of the selected company's contract raised by
// a percentage, or set to typed prices per exam; all clients in one
// transaction, so a failure changes nothing.

#include "core/Moeda.h"
#include "platform/data/Connection.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace ReajusteContratos {

// v + v × p / 100, rounded to the centavo halves away from zero.
Moeda reajustado(Moeda valor, double percentual);

// The exams offered: every exam type, clinical kinds ("A") first, then by description.
struct Exame {
    QString codigo;
    QString tipoServico; // "A" for "PCMSO", "B" for the others
    QString descricao;
};
QList<Exame> exames(zk::data::Connection& c);

// The refusals before the percentage is applied; empty: allowed.
QString recusaPercentual(const QList<int>& clientes, double percentual);
// The refusals before the typed prices are asked for; empty: allowed.
QString recusaValores(const QList<int>& clientes, const QStringList& exames);

// Raises every item above 0 of each client's contract in the company; gives
// the count of items changed. Throws zk::ValidationError for a refused run.
// `progresso` gets the client's name and the position (0..100) of its items.
int aplicaPercentual(zk::data::Connection& c, int idEmpresa, const QList<int>& clientes, double percentual,
    const std::function<void(const QString& cliente, int posicao)>& progresso = {});

// A typed price of an exam; empty or not above 0 refuses the whole run.
struct Valor {
    QString codigo;
    std::optional<Moeda> valor;
};
// Sets the typed prices on the items each client's contract in the company
// already has; gives the count of items changed. Throws
// zk::ValidationError ("Existem exames sem valores ou com valores
// inválidos.") before writing anything.
int aplicaValores(zk::data::Connection& c, int idEmpresa, const QList<int>& clientes, const QList<Valor>& valores,
    const std::function<void(int posicao)>& progresso = {});

} // namespace ReajusteContratos

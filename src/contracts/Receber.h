#pragma once
// The receivable instalments of a contract service (RECEBER): the plan's
// values in centavos, its checks, and the regeneration that replaces every
// receivable of the service by the rows of its plan (single payment,
// monthly instalments from the first due date, then the down payment). The
// instalments share the total less the down payment; the last one takes the
// remainder, so the rows always add up to the total. Cash-book rows of the
// service, money already received, are removed only when the caller has
// asked the operator.

#include "core/Moeda.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace Receber {

// The payment plan of a service row (CONTRATO_SERVICOS).
struct Plano {
    Moeda total;
    bool avista = false;
    QDate dataAvista; // empty: due on the current date
    bool entrada = false;
    Moeda valorEntrada;
    QDate dataEntrada;
    int parcelas = 0;
    QDate primeiraParcela;
};

// The contract the plan belongs to.
struct Contrato {
    int idEmpresa = 0;
    int idContrato = 0;
    int idCliente = 0;
    QString nomeCliente;
    QDate inicio;
    int diaVencimento = 0;
};

// The value of each monthly instalment, in order: (total − down payment) / n
// in centavos, the remainder on the last; none for a plan without
// instalments, zeros when the down payment covers the total.
QList<Moeda> valoresParcelas(Moeda total, Moeda entrada, int parcelas);
// VLR_PARCELA of the service row: the first instalment's value.
Moeda valorParcela(Moeda total, Moeda entrada, int parcelas);

// The plan's checks when the total is above 0. Throws zk::ValidationError
// naming the service row's column; for a single payment without a date it
// gives the question to ask (a "No" ends the save).
std::optional<QString> validaPlano(const Plano& p, const Contrato& k, const QDate& hoje);

// One receivable as the regeneration writes it.
struct Parcela {
    QDate vencimento;
    Moeda valor;
    int numero = 0; // 0: single payment or down payment
    bool avista = false;
    bool entrada = false;
    QString obs;
};
QList<Parcela> parcelas(const Plano& p, const Contrato& k, const QDate& hoje);

// The service's cash-book rows that a regeneration would remove.
int movimentosDoServico(zk::data::Connection& c, const Contrato& k, const QString& servico);
// "Este serviço possui N lançamento(s) ...": the question before removing them.
QString perguntaMovimentos(int quantos);

// Replaces the service's receivables by its plan's, with the company's
// history named after the service (created when missing), inside the
// caller's transaction. A due date whose receivable names another client
// than the contract's (left with its former client when the contract moved)
// is written for that client again. The cash-book rows go only when the operator confirmed their
// removal: `movimentosConfirmados` is the count they were asked about
// (movimentosDoServico before the save, 0 when not asked). A service that
// has some without a confirmation is refused (zk::Error); one whose count
// is no longer the confirmed one, because another desk booked or removed a
// row meanwhile, is refused with zk::ConflictError. Either way nothing
// changes.
void regenera(zk::data::Connection& c, const Contrato& k, const QString& servico, const QString& descricaoServico,
    const Plano& p, const QDate& hoje, int movimentosConfirmados);

} // namespace Receber

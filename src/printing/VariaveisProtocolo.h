#pragma once
// The report variables of the exam protocol and the health plan of a record
// (the attendance protocol and the forms that name the plan): the examining
// physician's line, the running item number of the exam lines and the
// record's health plan with its guide number. They join the record
// resolver's table (VariaveisFicha) and keep its conventions. Pure, apart
// from lePrecosProtocolo, which reads the prices.
//
// The item number counts per printout: numeraItens gives each built
// template a counter of its own, so a template's lines start at 1 whatever
// printed before it in the run.

#include "printing/ContextoImpressao.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <optional>

class Sessao;

namespace ImpressaoFicha {

using RegraProtocolo = std::function<std::optional<QVariant>(const Contexto&)>;
using ResolvedorVariaveis = std::function<std::optional<QVariant>(const QString&)>;

// Adds the protocol's and health plan's names to a resolver's table.
void acrescentaVariaveisProtocolo(QHash<QString, RegraProtocolo>& tabela);

// A resolver that answers "Item" with 1, 2, 3 ... on each request and
// leaves every other name to `base`. Each call makes a new counter.
ResolvedorVariaveis numeraItens(ResolvedorVariaveis base);

// A resolver that answers "Valor_Exame_Protocolo" with the price of the
// complementary exam whose code `codigoAtual` gives (the row a band is on)
// and leaves every other name to `base`.
ResolvedorVariaveis precoDaLinha(
    ResolvedorVariaveis base, QHash<QString, qint64> centavos, std::function<QString()> codigoAtual);

// The health plan's CNPJ or CPF masked by its length: eleven characters
// take the CPF mask, any other length the CNPJ mask (its separators alone
// when there is none).
QString cnpjConvenio(const QString& cnpjCpf);

// Reads the sale prices of the record's clinical exam (by its exam type,
// from the record) and of each complementary exam into the context.
// Database errors propagate as zk::DbError.
void lePrecosProtocolo(const Sessao& s, const QString& clienteAvulso, Contexto& ctx);

} // namespace ImpressaoFicha

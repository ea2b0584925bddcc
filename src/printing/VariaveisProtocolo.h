#pragma once
// The report variables of the exam protocol and the health plan of a record
// (the attendance protocol and the forms that name the plan): the examining
// physician's line, the running item number of the exam lines and the
// record's health plan with its guide number. They join the record
// resolver's table (VariaveisFicha) and keep its conventions. Pure.
//
// The item number counts per printout: numeraItens gives each built
// template a counter of its own, so a template's lines start at 1 whatever
// printed before it in the run.

#include "printing/ContextoImpressao.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <optional>

namespace ImpressaoFicha {

using RegraProtocolo = std::function<std::optional<QVariant>(const Contexto&)>;
using ResolvedorVariaveis = std::function<std::optional<QVariant>(const QString&)>;

// Adds the protocol's and health plan's names to a resolver's table.
void acrescentaVariaveisProtocolo(QHash<QString, RegraProtocolo>& tabela);

// A resolver that answers "Item" with 1, 2, 3 ... on each request and
// leaves every other name to `base`. Each call makes a new counter.
ResolvedorVariaveis numeraItens(ResolvedorVariaveis base);

// The health plan's CNPJ or CPF masked by its length: eleven characters
// take the CPF mask, any other length the CNPJ mask (its separators alone
// when there is none).
QString cnpjConvenio(const QString& cnpjCpf);

} // namespace ImpressaoFicha

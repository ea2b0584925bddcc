#pragma once
// The report variables of the certificates and declarations of the ASO
// family (the fitness and homologation certificates, the disability
// declaration, the psychosocial evaluations): the documents, dates, client
// and clinic names, the certificate's remark and ICD, and the disability
// report's item. They join the ASO resolver's table (VariaveisAso), whose
// conventions they keep: a value, the empty value, or no answer (nullopt:
// the name is left unset). Pure, apart from the clock for today's date
// (Contexto::impressoEm when set).

#include "printing/ContextoImpressao.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <optional>

namespace ImpressaoFicha {

using RegraVariavel = std::function<std::optional<QVariant>(const Contexto&)>;

// Adds the certificates' and declarations' names to a resolver's table.
void acrescentaVariaveisDeclaracoes(QHash<QString, RegraVariavel>& tabela);

// The disability report's item: the first of ItemA to ItemE above 0, as
// "A" + two digits, "B", "C" + two digits, "D" + two digits, "E"; none: nullopt.
std::optional<QString> itemDeficiencia(const Linha& laudo);

// Reads the editor's homologation partner (CLIENTE_PARCEIRA) into the
// context when the homologation is ticked as a partner's. Database errors
// propagate as zk::DbError.
void leParceiraHomologacao(zk::data::Connection& conexao, Contexto& ctx);

} // namespace ImpressaoFicha

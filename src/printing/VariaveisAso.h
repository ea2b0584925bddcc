#pragma once
// The report variables of the ASO templates: one table from the exact,
// case-sensitive name a template writes in square brackets to the rule that
// answers it over the record's print context (the record, employee, client,
// walk-in client, clinic and parameter rows, the physicians, the record's
// exams and risks and the editor's values the context carries). Nothing
// else is read, nothing is changed: the lists a rule walks are the
// context's own, so no answer depends on which name a template asks first.
//
// An answer is a value (text, a date, an integer), the empty value (a null
// QVariant: prints nothing) or no answer (nullopt: the name is left unset
// and prints nothing). Answers are literal text; the report engine never
// evaluates them again. Pure.

#include "printing/ContextoImpressao.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace ImpressaoFicha {

std::optional<QVariant> frRelatorioAsoGetValue(const Contexto& ctx, const QString& nome);

// Every name the table knows.
const QStringList& nomesVariaveisAso();
// Every name with an answer for the context (name -> value; empty values included).
QHash<QString, QVariant> variaveisAso(const Contexto& ctx);

// The pieces several rules share, open for the tests.
// The grouped risk text before title case ("FÍSICO(s): Ruído - Vibração,
// QUÍMICO(s): Poeira"), over the risks in their order; empty without risks.
QString textoRiscosAgrupados(const Contexto& ctx);
// The running exam text before title case, for `Nome_Exame` (the "(*)"
// of an exam not authorised) or for `Exames_Perfil`.
QString textoExames(const Contexto& ctx, bool nomeExame);
// The four buffers of the two-column exam lists (lines joined by "\n").
struct ColunasExames {
    QString col1, dataCol1, col2, dataCol2;
};
ColunasExames colunasExames(const Contexto& ctx);

} // namespace ImpressaoFicha

#pragma once
// The report variables of the record and form templates (the record and
// anamnesis sheets, the record headers and the numbered forms): one table
// from the exact, case-sensitive name a template writes in square brackets
// to the rule that answers it over the record's print context (the record,
// employee, client, walk-in client and parameter rows, the clinic's
// letterhead, the record's exams and risks and the editor's values the
// context carries). Nothing else is read and nothing is changed: the lists a
// rule walks are the context's own, so no answer depends on which name a
// template asks first.
//
// An answer is a value (text, a date, a number), empty text ("", prints
// nothing) or no answer (nullopt: the name is left unset and prints
// nothing). Answers are literal text; the report engine never evaluates them
// again. Pure, apart from the clock for the names that print today's date
// (Contexto::impressoEm when set).

#include "printing/ContextoImpressao.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace ImpressaoFicha {

std::optional<QVariant> frRelatorioGetValue(const Contexto& ctx, const QString& nome);
// The same, while a band prints the record's exam `exameCorrente` (its
// index in Contexto::exames; -1: none), which the current-exam variables
// ("NomeExameCompl", "DataExameCompl", "NomeExameComplFicha",
// "DataExameComplFicha", "ResultadoExameComplFicha") print.
std::optional<QVariant> frRelatorioGetValue(const Contexto& ctx, const QString& nome, int exameCorrente);

// Every name the table knows.
const QStringList& nomesVariaveisFicha();
// Every name with an answer for the context (name -> value; empty text included).
QHash<QString, QVariant> variaveisFicha(const Contexto& ctx);

// The pieces several rules share, open for the tests and the screens that
// print the same lists.
// The running exam text of the graphic record ("Nome_Exame").
QString textoNomeExame(const Contexto& ctx);
// The running exam text of the standard header ("DescExameCab"), outside
// the variant that prints it too.
QString textoDescExameCab(const Contexto& ctx);
// The three-column exam list: names and dates per column (lines joined by
// "\n"), seven rows a column, 21 at most.
struct ColunasExamesFicha {
    QString nome[3];
    QString data[3];
};
ColunasExamesFicha colunasExamesFicha(const Contexto& ctx);
// A date in words: "5 de março de  2026" (two blanks before the year).
QString dataPorExtensoFicha(const QDate& d);

} // namespace ImpressaoFicha

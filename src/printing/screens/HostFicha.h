#pragma once
// The report host of the medical record: one object for the run that turns
// a record's print context into printouts. It keeps nothing between
// printouts: every printout loads its template afresh (the shipped one, or
// the installation's file of the same name), sets its copy pages from that
// printout's own rule, and reads only the context it is given (the record
// in words, the ASO lists, the variables, the pictures held in memory).
//
// Output: the ASO prints straight to the default printer unless
// PARAMETROS.VISUALIZAR_O_ASO_GRAFICO = 1; without a printer installed it
// is previewed, with a message. Other printouts are previewed.

#include "platform/report/Engine.h"
#include "printing/ContextoImpressao.h"
#include "printing/ListasAso.h"
#include "printing/VariaveisAso.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace ImpressaoFicha {

// The lists of one printout, built from the context.
struct ListasImpressao {
    Linha relatorio; // the record in words
    ListasExames exames;
    QVector<LinhaRisco> riscos;
    ColunasRiscos colunas;
    QVector<ResumoRisco> resumo;
};
ListasImpressao montaListas(const Contexto& ctx);

// The objects the print-time handler fills: pictures and QR codes, by prefix.
const QStringList& prefixosObjetosAso();

// The report datasets of a printout over the lists (in-memory tables).
zk::report::ReportData dadosRelatorio(const Contexto& ctx, const ListasImpressao& listas);

// Titles of the previews.
inline const QString kTituloAso = QStringLiteral("ASO - Atestado de Saúde Ocupacional");

class Host {
public:
    static Host& instancia();

    // The ASO templates the context asks for, in print order (four copies
    // first, then the model of the parameters).
    QStringList modelosAso(const Contexto& ctx) const;
    // One printout built: its template loaded afresh, its copy pages set by
    // its own rule. Throws zk::Error (a template or data fault).
    zk::report::PreparedReport monta(const QString& modelo, const Contexto& ctx) const;

    // Prints the ASO of the context by the output rule. A null context is
    // refused with a message; a printout that fails is abandoned with a
    // message naming its template and an entry in the error log. False
    // when nothing was printed.
    bool imprimeAso(const Contexto* ctx) const;
    // One printout, previewed under `titulo` or printed.
    bool imprime(const QString& modelo, const Contexto* ctx, const QString& titulo, bool direto) const;

    // Where a direct print goes (the default printer; tests replace it).
    // Answers false when there is no printer to print on.
    using Impressora = std::function<bool(const zk::report::PreparedReport&)>;
    static Impressora instalaImpressora(Impressora impressora);

private:
    Host() = default;
};

} // namespace ImpressaoFicha

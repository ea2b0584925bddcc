#pragma once
// The report host of the medical record: one object for the run that turns
// a record's print context into printouts. It keeps nothing between
// printouts: every printout loads its template afresh (the shipped one, or
// the installation's file of the same name), sets its copy pages as the
// template choice answered (EscolhaModeloAso), and reads only the context
// it is given (the record in words, the ASO lists, the variables, the
// pictures held in memory). A template not shipped in this version is said
// to be so, never replaced by another.
//
// Output: the ASO prints straight to the default printer unless
// PARAMETROS.VISUALIZAR_O_ASO_GRAFICO = 1; without a printer installed it
// is previewed, with a message. Other printouts are previewed.

#include "platform/report/Engine.h"
#include "printing/ContextoImpressao.h"
#include "printing/EscolhaModeloAso.h"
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

// The message of a printout whose template is not in this version.
QString naoDisponivel(const QString& modelo);

// A printout's failure in the error log (ErrosVelmora.txt), under `formulario`.
void registraErroImpressao(const QString& formulario, const QString& mensagem);

// Titles of the previews.
inline const QString kTituloAso = QStringLiteral("ASO - Atestado de Saúde Ocupacional");

class Host {
public:
    static Host& instancia();

    // The ASO templates the context asks for, in print order, with their
    // copy pages: the template choice (EscolhaModeloAso) over the context
    // and the installation variants.
    EscolhaAso escolhaAso(const Contexto& ctx) const;
    QStringList modelosAso(const Contexto& ctx) const;
    // A template of this name is shipped or in the installation's folder.
    static bool disponivel(const QString& modelo);
    // One printout built: its template loaded afresh, its copy pages set as
    // the choice answered (by name: as the context's choice answers for that
    // template, else as shipped). Throws zk::Error (a template or data fault).
    zk::report::PreparedReport monta(const QString& modelo, const Contexto& ctx) const;
    zk::report::PreparedReport monta(const ImpressaoAso& escolha, const Contexto& ctx) const;

    // Prints the ASO of the context by the output rule. A null context is
    // refused with a message; a printout that fails is abandoned with a
    // message naming its template and an entry in the error log. False
    // when nothing was printed.
    bool imprimeAso(const Contexto* ctx) const;
    // The ASO as the caller's choice answered (the dispatcher, which knows
    // the editor's answers beyond the context).
    bool imprimeAso(const Contexto* ctx, const EscolhaAso& escolha) const;
    // One printout, previewed under `titulo` or printed. A template not
    // shipped in this version says so (naoDisponivel) and prints nothing.
    bool imprime(const QString& modelo, const Contexto* ctx, const QString& titulo, bool direto) const;
    bool imprime(const ImpressaoAso& escolha, const Contexto* ctx, const QString& titulo, bool direto) const;

    // Where a direct print goes (the default printer; tests replace it).
    // Answers false when there is no printer to print on.
    using Impressora = std::function<bool(const zk::report::PreparedReport&)>;
    static Impressora instalaImpressora(Impressora impressora);

private:
    Host() = default;
};

} // namespace ImpressaoFicha

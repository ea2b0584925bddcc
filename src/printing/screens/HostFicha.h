#pragma once
// The report host of the medical record: one object for the run that turns
// a record's print context into printouts shown or printed. The printouts
// are prepared by the rules (printing/MontagemImpressao.h), which keep
// nothing between printouts. A template not shipped in this version is said
// to be so, never replaced by another.
//
// Output: the ASO prints straight to the default printer unless
// PARAMETROS.VISUALIZAR_O_ASO_GRAFICO = 1; without a printer installed it
// is previewed, with a message. Other printouts are previewed.

#include "printing/MontagemImpressao.h"

#include <functional>

namespace ImpressaoFicha {

// A printout's failure in the error log (ErrosVelmora.txt), under `formulario`.
void registraErroImpressao(const QString& formulario, const QString& mensagem);

// Titles of the previews.
inline const QString kTituloAso = QStringLiteral("ASO - Atestado de Saúde Ocupacional");

// What is prepared comes from the rules (MontagemImpressao); the host
// shows, prints or exports it.
class Host : public MontagemImpressao {
public:
    static Host& instancia();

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

// The page-enabling table of the PCMSO document: each page against the
// part, option or finding it depends on.

#include "documents/PaginasPCMSO.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using PaginasPCMSO::Achados;
using PaginasPCMSO::Paginas;

// Calls PaginasPCMSO::habilitadas once on a baseline with all parts ticked, default options and
// five true findings, then once more for each table row with a small change applied. A row pairs a
// function that alters the inputs with a predicate over the resulting pages. The baseline comes
// first because a row expecting a page to be off proves little unless that page was on before the
// change.
TEST(PaginasPCMSO, EachPageFollowsItsPartOptionOrFinding)
{
    Assistente::Partes todas;
    todas.pcmso.fill(true);
    // The five values fill the members of Achados in declaration order. A member added there would
    // also need its value here, since this list would not set it.
    const Achados tudo { true, true, true, true, true };
    const Assistente::Opcoes padrao;
    const Paginas cheio = PaginasPCMSO::habilitadas(todas, padrao, tudo);
    // revisoes is not in this list; the "revisions shown" row checks it after ticking its own
    // option.
    for (bool b : { cheio.capa, cheio.sumario, cheio.identificacao, cheio.sesmt, cheio.subContratada, cheio.introducao,
             cheio.textoPadrao, cheio.nr7, cheio.listagemEmpregados, cheio.calendarioVacinacao, cheio.formatacao,
             cheio.possiveisDanos, cheio.relatorioAnual, cheio.quadroClinicos, cheio.quadroComplementares,
             cheio.cronograma, cheio.anexos, cheio.preAnexos, cheio.bibliografia })
        EXPECT_TRUE(b);

    using P = Assistente::PartePCMSO;
    // The way a predicate joins pages matters. "no cover" joins three pages with || and expects
    // false, so a single page left on fails the row; with && it would pass as soon as one of them
    // was off.
    const struct {
        const char* caso;
        // Takes non-const references, so it edits the copies the loop makes for this row and not
        // the shared baseline.
        std::function<void(Assistente::Partes&, Assistente::Opcoes&, Achados&)> muda;
        std::function<bool(const Paginas&)> pagina;
        bool esperado;
    } casos[] = {
        { "no cover: no identification", [](auto& p, auto&, auto&) { p.pcmso[P::PcmsoCapa] = false; },
            [](const Paginas& x) { return x.identificacao || x.sesmt || x.subContratada; }, false },
        { "no partner: no partner page", [](auto&, auto&, auto& a) { a.temParceiras = false; },
            [](const Paginas& x) { return x.subContratada; }, false },
        { "two of the three SESMT bands hidden: the page stays",
            [](auto&, auto& o, auto&) {
                o.marca(QStringLiteral("cgOcultarJornada"), true);
                o.marca(QStringLiteral("cgOcultarMedicos"), true);
            },
            [](const Paginas& x) { return x.sesmt && !x.jornada && !x.medicos && x.dimensionamento; }, true },
        { "all three SESMT bands hidden: no page",
            [](auto&, auto& o, auto&) {
                // The first two options are those of the previous row, where the page stayed on
                // for its staffing band alone. Adding cgCIPA removes that last band, and the page
                // goes with it.
                o.marca(QStringLiteral("cgOcultarJornada"), true);
                o.marca(QStringLiteral("cgOcultarMedicos"), true);
                o.marca(QStringLiteral("cgCIPA"), true);
            },
            [](const Paginas& x) { return x.sesmt; }, false },
        { "revisions shown", [](auto&, auto& o, auto&) { o.marca(QStringLiteral("cgMostrarRevisoesPCMSO"), true); },
            [](const Paginas& x) { return x.revisoes; }, true },
        { "matrix summary hidden", [](auto&, auto& o, auto&) { o.marca(QStringLiteral("cgOcultarResumoDanos"), true); },
            [](const Paginas& x) { return x.possiveisDanos; }, false },
        { "annual report with its clinical table only", [](auto&, auto&, auto& a) { a.quadroComplementares = false; },
            [](const Paginas& x) { return x.relatorioAnual && x.quadroClinicos && !x.quadroComplementares; }, true },
        { "annual report with neither table",
            [](auto&, auto&, auto& a) { a.quadroClinicos = a.quadroComplementares = false; },
            [](const Paginas& x) { return x.relatorioAnual; }, false },
        { "annual report part off", [](auto& p, auto&, auto&) { p.pcmso[P::PcmsoRelatorioAnual] = false; },
            [](const Paginas& x) { return x.relatorioAnual || x.quadroClinicos || x.quadroComplementares; }, false },
        { "annexes part off: neither annexes nor pre-annexes",
            [](auto& p, auto&, auto&) { p.pcmso[P::PcmsoAnexos] = false; },
            [](const Paginas& x) { return x.anexos || x.preAnexos; }, false },
        { "no annex chosen, pre-annex pages found", [](auto&, auto&, auto& a) { a.anexoSelecionado = false; },
            [](const Paginas& x) { return !x.anexos && x.preAnexos; }, true },
        { "no pre-annex page", [](auto&, auto&, auto& a) { a.preAnexoSelecionado = false; },
            [](const Paginas& x) { return x.anexos && !x.preAnexos; }, true },
        { "bibliography off", [](auto& p, auto&, auto&) { p.pcmso[P::PcmsoBibliografia] = false; },
            [](const Paginas& x) { return x.bibliografia; }, false },
        { "schedule off", [](auto& p, auto&, auto&) { p.pcmso[P::PcmsoCronograma] = false; },
            [](const Paginas& x) { return x.cronograma; }, false },
    };
    for (const auto& c : casos) {
        // EXPECT_EQ does not stop the loop, so several rows can fail in one run; the trace puts
        // the row's name on each failure.
        SCOPED_TRACE(c.caso);
        // Parts, options and findings start afresh in each pass, so a change made by one row
        // cannot reach the next.
        Assistente::Partes p = todas;
        Assistente::Opcoes o;
        Achados a = tudo;
        c.muda(p, o, a);
        EXPECT_EQ(c.pagina(PaginasPCMSO::habilitadas(p, o, a)), c.esperado);
    }
}

} // namespace

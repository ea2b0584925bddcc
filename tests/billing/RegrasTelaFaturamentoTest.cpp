// The billing screen's option rules as a table of cases.
#include "billing/RegrasTelaFaturamento.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Faturamento;

namespace {

// Gives a state already settled by the opening rules, so a case changes just the fields it is
// about and the rest holds what the screen has when it opens.
EstadoTela aberta()
{
    EstadoTela e;
    aplica(e, Mudanca::Abertura);
    return e;
}

TEST(RegrasTelaFaturamento, VisibilityAndExclusions)
{
    // One row of the table. muda writes the fields directly and runs no rule, which lets a row
    // build contradictory states. mudanca then tells the rules which control changed, and esperado
    // judges the settled state together with what is visible.
    struct Caso {
        const char* nome;
        std::function<void(EstadoTela&)> muda;
        Mudanca mudanca;
        std::function<bool(const EstadoTela&, const Visiveis&)> esperado;
    };
    const std::vector<Caso> casos = {
        { "summary options only for Todos",
            [](EstadoTela& e) {
                // The summary is ticked while a single client is chosen. Hiding the box is not
                // enough: its tick must go too, or a hidden option would still count in the run.
                e.clienteTodos = false;
                e.resumo = true;
            },
            Mudanca::Cliente, [](const EstadoTela& e, const Visiveis& v) { return !v.resumo && !e.resumo; } },
        { "summary options for Todos",
            [](EstadoTela& e) {
                e.clienteTodos = true;
                e.resumo = true;
            },
            Mudanca::Resumo,
            [](const EstadoTela& e, const Visiveis& v) {
                return v.resumo && e.resumo && v.agruparHoldings && v.resumoAvulsos;
            } },
        { "summary options for a selection", [](EstadoTela& e) { e.escopo = Escopo::Selecao; }, Mudanca::Escopo,
            [](const EstadoTela&, const Visiveis& v) { return v.resumo && v.botaoSelecao && !v.cliente; } },
        { "no summary for a holding",
            [](EstadoTela& e) {
                // Both resumo and agruparHoldings start ticked, so the row proves that moving to a
                // holding clears the summary and the option below it, not just their visibility.
                e.escopo = Escopo::Holding;
                e.resumo = true;
                e.agruparHoldings = true;
            },
            Mudanca::Escopo,
            [](const EstadoTela& e, const Visiveis& v) {
                return !v.resumo && !e.resumo && !e.agruparHoldings && v.holding;
            } },
        { "unticking the summary unticks its options",
            [](EstadoTela& e) {
                e.clienteTodos = true;
                e.resumo = false;
                // The three options are ticked under a summary that is already unticked, so the
                // rule has something to clear in each of them.
                e.agruparHoldings = e.ordenarMaior = e.resumoAvulsos = true;
            },
            Mudanca::Resumo,
            [](const EstadoTela& e, const Visiveis& v) {
                return !e.agruparHoldings && !e.ordenarMaior && !e.resumoAvulsos && !v.agruparHoldings;
            } },
        { "general sheet only for one client",
            [](EstadoTela& e) {
                e.clienteTodos = false;
                e.planilhaGeral = true;
            },
            Mudanca::PlanilhaGeral,
            [](const EstadoTela& e, const Visiveis& v) {
                return v.planilhaGeral && e.planilhaGeral && v.ocultarRazao;
            } },
        { "general sheet unticked for Todos",
            [](EstadoTela& e) {
                e.clienteTodos = true;
                e.planilhaGeral = true;
            },
            Mudanca::Cliente,
            [](const EstadoTela& e, const Visiveis& v) { return !v.planilhaGeral && !e.planilhaGeral; } },
        { "courtesy: only one of the pair",
            [](EstadoTela& e) {
                // Both boxes of the pair are ticked, which the rules do not let stand. The one
                // named by mudanca wins: here somenteCortesia stays and naoMostrarCortesia is
                // cleared.
                e.cortesiaAplica = true;
                e.naoMostrarCortesia = true;
                e.somenteCortesia = true;
            },
            Mudanca::SomenteCortesia,
            [](const EstadoTela& e, const Visiveis& v) {
                return e.somenteCortesia && !e.naoMostrarCortesia && v.cortesia;
            } },
        { "courtesy: the other of the pair",
            [](EstadoTela& e) {
                // Same starting fields as the row before. The other Mudanca alone turns the result
                // round, so the rule has to go by which box was clicked and not by the values.
                e.cortesiaAplica = true;
                e.somenteCortesia = true;
                e.naoMostrarCortesia = true;
            },
            Mudanca::NaoMostrarCortesia,
            [](const EstadoTela& e, const Visiveis&) { return !e.somenteCortesia && e.naoMostrarCortesia; } },
        { "courtesy rules off: hidden, 'Não mostrar' ticked", [](EstadoTela& e) { e.somenteCortesia = true; },
            Mudanca::Abertura,
            [](const EstadoTela& e, const Visiveis& v) {
                // Abertura runs a second time here, after the one in aberta(), and must clear the
                // somenteCortesia tick set in between.
                return !v.cortesia && !e.somenteCortesia && e.naoMostrarCortesia;
            } },
        { "'Selecionar todos' sets the three services", [](EstadoTela& e) { e.selecionarTodos = false; },
            Mudanca::SelecionarTodos,
            [](const EstadoTela& e, const Visiveis&) {
                // The three services follow the box that was just unticked, though muda touched
                // none of them.
                return !e.faturarServicos && !e.faturarParte && !e.faturarEntradas;
            } },
        { "unticking a service unticks 'Selecionar todos'", [](EstadoTela& e) { e.faturarEntradas = false; },
            Mudanca::FaturarEntradas,
            [](const EstadoTela& e, const Visiveis&) { return !e.selecionarTodos && e.faturarServicos; } },
        { "separate entries unticked: no 'somente eventuais'",
            [](EstadoTela& e) {
                // somenteParte depends on faturarParte, so a tick left from before has to be
                // cleared as well as hidden.
                e.somenteParte = true;
                e.faturarParte = false;
            },
            Mudanca::FaturarParte,
            [](const EstadoTela& e, const Visiveis& v) { return !e.somenteParte && !v.somenteParte; } },
        { "excluding the walk-in client hides its options",
            [](EstadoTela& e) {
                e.clienteTodos = true;
                e.resumo = true;
                e.excluirAvulsos = true;
            },
            Mudanca::ExcluirAvulsos,
            [](const EstadoTela&, const Visiveis& v) { return !v.resumoAvulsos && !v.representanteAvulso; } },
        { "clinic report shows the laboratory options", [](EstadoTela& e) { e.responsaveis = true; },
            Mudanca::Responsaveis,
            [](const EstadoTela&, const Visiveis& v) { return v.laboratorial && v.tiposValor; } },
        { "an occupational kind hides the complementary box", [](EstadoTela& e) { e.exame = CaixaExame::Tipo; },
            Mudanca::Exame,
            [](const EstadoTela& e, const Visiveis& v) {
                return !e.mostrarComplementares && !v.complementar && !v.ignoraClinicos;
            } },
        { "sporadic shows it",
            [](EstadoTela& e) {
                // Set to false first, so the true expected at the end can come from the rule and
                // not from the opening state.
                e.mostrarComplementares = false;
                e.exame = CaixaExame::Esporadicos;
            },
            Mudanca::Exame,
            [](const EstadoTela& e, const Visiveis& v) { return e.mostrarComplementares && v.complementar; } },
    };
    // Each row gets a fresh state, so rows do not affect one another. The order matters: muda
    // first, then aplica to settle the state, and visiveis on the settled result. The trace
    // carries the row's name, since a failing EXPECT_TRUE would not tell which row it was.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoTela e = aberta();
        c.muda(e);
        aplica(e, c.mudanca);
        EXPECT_TRUE(c.esperado(e, visiveis(e)));
    }
}

TEST(RegrasTelaFaturamento, MarkingTheMainOptionsTwiceGivesTheStartStateBack)
{
    // The two rounds cover opposite halves of the rule: with false the general sheet gets ticked
    // and the summary does not, with true it is the other way round.
    for (bool todos : { false, true }) {
        SCOPED_TRACE(todos);
        EstadoTela inicio = aberta();
        inicio.clienteTodos = todos;
        // clienteTodos was written directly, so the client rule runs before the copy is taken.
        // Otherwise the start state could hold values the rules would change by themselves, and
        // the comparison at the end would fail for that reason.
        aplica(inicio, Mudanca::Cliente);
        EstadoTela e = inicio;
        aplica(e, Mudanca::MarcarPrincipais);
        EXPECT_TRUE(e.imprimirFaturamento && e.responsaveis && e.selecionarTodos && e.faturarServicos);
        EXPECT_EQ(e.resumo, todos); // only where the summary may be ticked
        EXPECT_EQ(e.planilhaGeral, !todos); // only for one client
        // The caption follows from the state: once the main options are ticked it offers to untick
        // them. It is checked after both clicks because it tells which way the next click goes.
        EXPECT_EQ(textoMarcarPrincipais(e), QStringLiteral("Desmarcar principais para impressão"));
        aplica(e, Mudanca::MarcarPrincipais);
        EXPECT_EQ(textoMarcarPrincipais(e), QStringLiteral("Marcar principais para impressão"));
        // Compared field by field with the untouched copy, so a failure names the box that was not
        // put back.
        EXPECT_EQ(e.imprimirFaturamento, inicio.imprimirFaturamento);
        EXPECT_EQ(e.planilhaGeral, inicio.planilhaGeral);
        EXPECT_EQ(e.responsaveis, inicio.responsaveis);
        EXPECT_EQ(e.selecionarTodos, inicio.selecionarTodos);
        EXPECT_EQ(e.faturarServicos, inicio.faturarServicos);
        EXPECT_EQ(e.resumo, inicio.resumo);
    }
}

} // namespace

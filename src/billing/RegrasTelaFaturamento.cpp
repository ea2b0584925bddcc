/*
 * Keeps the options of the billing screen consistent, working only on the state it is given.
 * aplica first answers the option that changed and then, whatever it was, clears the ticks the new
 * state can no longer hold; visiveis and textoMarcarPrincipais only read that state. The two scope
 * tests are shared, so the summary and the spreadsheet are cleared under the same condition that
 * hides them. Call aplica before visiveis, which takes the ticks as they stand.
 */
#include "billing/RegrasTelaFaturamento.h"

namespace Faturamento {

namespace {

bool resumoPossivel(const EstadoTela& e)
{
    return (e.escopo == Escopo::Cliente && e.clienteTodos) || e.escopo == Escopo::Selecao;
}

bool planilhaPossivel(const EstadoTela& e)
{
    return e.escopo == Escopo::Cliente && !e.clienteTodos;
}

bool mostraComplementaresPara(CaixaExame x)
{
    return x == CaixaExame::Todos || x == CaixaExame::Complementares || x == CaixaExame::Esporadicos
        || x == CaixaExame::Repetido;
}

} // namespace

void aplica(EstadoTela& e, Mudanca m)
{
    switch (m) {
    case Mudanca::SelecionarTodos:
        e.faturarServicos = e.faturarParte = e.faturarEntradas = e.selecionarTodos;
        break;
    case Mudanca::FaturarServicos:
    case Mudanca::FaturarParte:
    case Mudanca::FaturarEntradas:
        // Unticking one of the three takes the tick off selecionarTodos; ticking all three again
        // does not put it back.
        if (!e.faturarServicos || !e.faturarParte || !e.faturarEntradas)
            e.selecionarTodos = false;
        break;
    case Mudanca::SomenteCortesia:
        // Of these two opposite options the one just ticked wins, so the rule needs to know what
        // changed and not only the resulting state.
        if (e.somenteCortesia)
            e.naoMostrarCortesia = false;
        break;
    case Mudanca::NaoMostrarCortesia:
        if (e.naoMostrarCortesia)
            e.somenteCortesia = false;
        break;
    case Mudanca::Exame:
        e.mostrarComplementares = mostraComplementaresPara(e.exame);
        break;
    case Mudanca::MarcarPrincipais: {
        bool* opcoes[5] = { &e.imprimirFaturamento, &e.planilhaGeral, &e.responsaveis, &e.selecionarTodos, &e.resumo };
        e.principaisMarcados = !e.principaisMarcados;
        for (int i = 0; i < 5; ++i) {
            if (e.principaisMarcados) {
                e.antesDeMarcar[i] = *opcoes[i];
                *opcoes[i] = true;
            } else {
                *opcoes[i] = e.antesDeMarcar[i];
            }
        }
        e.faturarServicos = e.faturarParte = e.faturarEntradas = e.selecionarTodos;
        break;
    }
    case Mudanca::Abertura:
        e.mostrarComplementares = true;
        if (!e.cortesiaAplica) {
            e.somenteCortesia = false;
            e.naoMostrarCortesia = true;
        }
        e.faturarServicos = e.faturarParte = e.faturarEntradas = e.selecionarTodos;
        break;
    default:
        break;
    }
    // What a hidden option cannot keep.
    if (!resumoPossivel(e)) {
        e.resumo = false;
        e.agruparHoldings = false;
    }
    // Tested after the scope rule above, so a summary cleared there also takes its dependent
    // options with it.
    if (!e.resumo) {
        e.agruparHoldings = false;
        e.ordenarMaior = false;
        e.resumoAvulsos = false;
    }
    if (!planilhaPossivel(e))
        e.planilhaGeral = false;
    if (!e.faturarParte)
        e.somenteParte = false;
    if (!e.cortesiaAplica)
        e.somenteCortesia = false;
}

Visiveis visiveis(const EstadoTela& e)
{
    Visiveis v;
    v.cliente = e.escopo != Escopo::Selecao;
    v.holding = e.escopo == Escopo::Holding;
    v.botaoSelecao = e.escopo == Escopo::Selecao;
    v.somenteSumario = e.imprimirFaturamento;
    v.planilhaGeral = planilhaPossivel(e);
    v.ocultarRazao = v.planilhaGeral && e.planilhaGeral;
    v.resumo = resumoPossivel(e);
    v.agruparHoldings = v.resumo && e.resumo;
    v.ordenarMaior = v.resumo && e.resumo;
    v.resumoAvulsos = v.resumo && e.resumo && !e.excluirAvulsos;
    v.representanteAvulso = !e.excluirAvulsos;
    v.laboratorial = e.responsaveis;
    v.tiposValor = e.responsaveis || e.laboratorial;
    v.tipoImpressao = e.diario;
    v.grupoAtendimento = e.listaAtendimento;
    v.ordenarPorData = e.listaAtendimento && !e.sintetica;
    v.somenteParte = e.faturarParte;
    v.listaPartes = e.faturarParte && e.somenteParte;
    v.complementar = e.mostrarComplementares;
    v.ignoraClinicos = e.exame == CaixaExame::Todos;
    v.cortesia = e.cortesiaAplica;
    return v;
}

QString textoMarcarPrincipais(const EstadoTela& e)
{
    return e.principaisMarcados ? QStringLiteral("Desmarcar principais para impressão")
                                : QStringLiteral("Marcar principais para impressão");
}

} // namespace Faturamento

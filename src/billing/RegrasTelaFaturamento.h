#pragma once
// The billing screen's rules of which options show and which tick others
// off, as a function of the screen's state: the screen reads its controls
// into an `EstadoTela`, lets `aplica` put the ticks in order after a change,
// shows what `visiveis` says and writes the ticks back. No widget here, so
// the rules are tested as a table. `opcoesDe` turns the state into the
// run's options.

#include "billing/OpcoesFaturamento.h"

namespace Faturamento {

struct EstadoTela {
    Escopo escopo = Escopo::Cliente;
    bool clienteTodos = false; // the client box reads "Todos"
    bool cortesiaAplica = false; // billing by agreement or the courtesy variant

    CaixaExame exame = CaixaExame::Todos;
    bool mostrarComplementares = true;

    bool imprimirFaturamento = true;
    bool somenteSumario = false;
    bool planilhaGeral = false;
    bool ocultarRazao = false;
    bool responsaveis = false;
    bool laboratorial = false;
    bool resumo = false;
    bool agruparHoldings = false;
    bool ordenarMaior = false;
    bool resumoAvulsos = false;
    bool faturarServicos = true;
    bool faturarParte = true;
    bool faturarEntradas = true;
    bool selecionarTodos = true;
    bool excluirAvulsos = false;
    bool diario = false;
    bool listaAtendimento = false;
    bool sintetica = false;
    bool somenteCortesia = false;
    bool naoMostrarCortesia = false;
    bool somenteParte = false;
    // "Marcar principais para impressão" reads "Desmarcar ..." once pressed;
    // pressed again it gives the five options back the ticks they had.
    bool principaisMarcados = false;
    bool antesDeMarcar[5] = {};
};

// What changed, for the rules that depend on it.
enum class Mudanca {
    Abertura,
    Escopo,
    Cliente,
    Exame,
    ImprimirFaturamento,
    PlanilhaGeral,
    Resumo,
    SelecionarTodos,
    FaturarServicos,
    FaturarParte,
    FaturarEntradas,
    ExcluirAvulsos,
    Responsaveis,
    Laboratorial,
    SomenteCortesia,
    NaoMostrarCortesia,
    MarcarPrincipais,
};

// Puts the ticks in order after `m`.
void aplica(EstadoTela& e, Mudanca m);

struct Visiveis {
    bool cliente = true;
    bool holding = false;
    bool botaoSelecao = false;
    bool somenteSumario = true;
    bool planilhaGeral = false;
    bool ocultarRazao = false;
    bool resumo = false;
    bool agruparHoldings = false;
    bool ordenarMaior = false;
    bool resumoAvulsos = false;
    bool representanteAvulso = true;
    bool laboratorial = false;
    bool tiposValor = false; // with "Ordenar por:" and "Agrupar"
    bool tipoImpressao = false;
    bool grupoAtendimento = false;
    bool ordenarPorData = false;
    bool somenteParte = false;
    bool listaPartes = false;
    bool complementar = true; // the complementary exam box and the category label
    bool ignoraClinicos = true; // the clinical ignore list
    bool cortesia = false; // the two courtesy options
};
Visiveis visiveis(const EstadoTela& e);

// The caption of "Marcar principais para impressão" in that state.
QString textoMarcarPrincipais(const EstadoTela& e);

} // namespace Faturamento

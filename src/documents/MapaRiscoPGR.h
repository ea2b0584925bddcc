#pragma once
// The risk map of one GHE in the PGR document: the agents listed beside
// each circle size (at most five per size), the colours of a listed agent
// by its printed letter, and the three circle pictures whose slices show
// the risk groups present, drawn into images kept in memory.

#include "documents/DadosPGR.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace MapaRiscoPGR {

// The stored group letter as printed: "X" (accident) is "A".
QString letraImpressa(const QString& letraGrupo);

// mdAgentesRisco: Peq1..Peq5, Med1..Med5, Gra1..Gra5.
struct AgentesRisco {
    std::array<QString, 5> peq, med, gra;
    // "Peq1" .. "Gra5"; empty for any other name.
    QString campo(const QString& nome) const;
};

// Puts "(" + letter + ") -" + description (the description alone when the
// letter is empty) into the first empty field of the size ("P", "M", "G"); a
// sixth agent of a size, or another size, is left out.
void LancaAgente(AgentesRisco& a, const QString& tamanho, const QString& letraGrupo, const QString& descricao);

// The agents of a map row's GHE, from its risk rows (DadosPGR::Dados::
// riscosMapa) in their order.
AgentesRisco mdAgentesRisco(const QList<DadosPGR::LinhaInventario>& inventario, const QString& agrupamento);

// The colours of a listed agent's memo: background and text. Any other
// letter gives a white background and leaves the text colour as it is.
struct CorAgente {
    QColor fundo;
    std::optional<QColor> texto;
};
CorAgente AjustaCorAgente(const QString& letraImpressa);
// The letter a field of LancaAgente starts with, "(F) -..." giving "F";
// empty for a field without one.
QString letraDoCampo(const QString& campo);

// The slice colour of the groups F, Q, B, E, A.
QColor corFatia(int grupo);

// The circle picture: 529 x 537, white, one pie slice per group F, Q, B, E,
// A whose value is at least 1, in that order from twelve o'clock clockwise;
// all values 0 give an empty white picture.
inline constexpr int kLargura = 529;
inline constexpr int kAltura = 537;
QImage GeraGraficoRisco(const std::array<int, 5>& valores);

// The three pictures of a map row (small, medium, large): a size with a
// listed agent gets an equal slice for each group flagged in that size.
struct Graficos {
    QImage pequeno, medio, grande;
};
Graficos graficos(const DadosPGR::LinhaInventario& mapa, const AgentesRisco& agentes);

} // namespace MapaRiscoPGR

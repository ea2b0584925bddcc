#pragma once
// The record filter: the fifteen boxes of "Filtrar registros de empregados
// por dados da Ficha Médica" (the fourteen text columns of the record, then
// "any of them") turned into the record-text condition set of the employee
// listing and its summary lines. Without widgets or database.

#include "core/CondicoesFicha.h"

#include <QStringList>

namespace FiltroFicha {

// Boxes 0..13 are FICHA_MEMO01..14, box 14 the global one.
inline constexpr int kCaixas = CondicoesFicha::kCampos + 1;

// The caption of box i and the text its summary line starts with.
QString legenda(int caixa);
QString textoResumo(int caixa);

struct Resultado {
    CondicoesFicha::Conjunto condicoes;
    QStringList resumo; // one line per filled box
};
// A box counts when its text is not blank; its text goes in as typed (inner
// blanks and line breaks kept), upper-cased.
Resultado processa(const QStringList& caixas);

} // namespace FiltroFicha

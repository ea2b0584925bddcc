#pragma once
// The reports of a billing run shown in the preview: the options read from
// the billing screen, the reports the rules prepare (billing/RelatoriosFaturamento.h).

#include "billing/RelatoriosFaturamento.h"

class QWidget;

namespace RelatoriosFaturamento {

// Shows the reports of a run of the billing screen `tela` in the preview;
// registered as "Faturamento.Imprime".
void Imprime(const Faturamento::Resultado& r, QWidget* tela);
void registra();

} // namespace RelatoriosFaturamento

#pragma once
// The screens of the numbered forms that send the employee elsewhere or
// list what was handed over: registered in the opener registry under their
// form names, and opened by the print run with the record's context.

#include "core/Variantes.h"
#include "core/screens/chaves/ChavesImpressao.h"
#include "printing/ContextoImpressao.h"

class QWidget;

namespace TelasEncaminhamento {

void registra();

// The screen of numbered form `formulario` for this installation
// (Chaves::Autorizacao for 4, ...); null when the form has none here.
const Chaves::FormularioDaFicha* telaDoFormulario(int formulario, const Variantes& variantes);

// Opens that screen modally over the record; false when the form has no
// screen here (the caller goes on as before).
bool abre(int formulario, const ImpressaoFicha::Contexto& ctx, const Variantes& variantes, QWidget* pai);

// The templates of these screens, loaded once.
void carregaModelos();

} // namespace TelasEncaminhamento

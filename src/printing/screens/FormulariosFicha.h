#pragma once
// The numbered forms and the certificates of the print run after a save,
// carried out: a template previewed through the report host under its
// preview title, a screen opened through the opener registry by its form
// name (the PPE sheet, the service order, the receipt: each gets what it
// needs as properties before it shows), the employee's PPP through the
// routine the PPP subsystem lends. What is not in this version says so
// under the form's caption, and the run goes on. The screens that send the
// employee elsewhere (TelasEncaminhamento) and the audiometry step are
// their callers' own.
//
// The templates of the forms are shipped here (formularios_numerados.qrc,
// loaded with the report host's).

#include "printing/ContextoImpressao.h"
#include "printing/DespachoImpressao.h"

class QWidget;
class TDMBase;

namespace ImpressaoFicha {

// Runs step `p` (a numbered form, the fitness or homologation certificate).
// False when the step is not carried out here: the audiometry step, another
// kind of step. True when the step was dealt with, also when it only said
// that it is not in this version.
bool imprimePasso(const PassoImpressao& p, const Contexto& ctx, const SelecaoImpressao& selecao, QWidget* pai);

// What the forms of the plan read beyond the record, set once before the
// run: the declaration's period and the psychologist typed in the print
// selection (when there is one), the operator who attends, the exam prices
// of the attendance protocol and the homologation's partner firm (a failure
// to read them is shown and the run goes on without them).
void preparaFormularios(
    TDMBase& dm, Contexto& ctx, const QVector<PassoImpressao>& plano, const SelecaoImpressao* selecao);

// The caption a form's messages go by ("5. Espirometria Ocupacional"), or
// the step's title for the certificates.
QString rotuloPasso(const PassoImpressao& p);

} // namespace ImpressaoFicha

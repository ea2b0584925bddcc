#pragma once
// The audiometry step of the print run when the audiograms were asked for
// (form 6 with "Gerar Gráficos ?" on "Sim"): only in the installations with
// the audiometry screen (VARIANTE_D, VARIANTE_K); elsewhere nothing is
// produced. It finds or creates the record's AUDIOMETRIA row, opens the
// audiometry screen on it and, once the screen saved, previews the
// audiogram printout ("Ficha de Exame de Audiometria.") with the two
// audiograms handed over in memory through the print context. A row that
// cannot be created is said and nothing opens; a screen closed without
// saving prints nothing. The context is filled by preparaAudiogramas from
// what the screen saved.

#include "printing/VariaveisAudiometria.h"

#include <QString>

class QWidget;
class TDMBase;

namespace ImpressaoFicha {

// Runs the step over the record's context (which gets the audiograms and
// the saved audiometry). False when nothing was printed.
bool imprimeAudiometriaComGraficos(TDMBase& dm, QWidget* pai, Contexto& ctx);

} // namespace ImpressaoFicha

#pragma once
// The record printouts' routines in the service registry, for the medical
// record (an earlier subsystem) to call after its save. Called once by the
// shell at start.

#include "core/ServicosImpressaoFicha.h"

#include <QString>

// "FichaMedica.ImprimeAso": bool(int idFicha, const QVariantMap& valoresEditor)
// prints the ASO of the saved record with the editor's values (their names in
// ImpressaoFicha::valoresEditor); false when nothing printed.
inline const QString& kServicoImprimeAso = ServicosImpressaoFicha::kImprimeAso;

// "FichaMedica.ImprimeForms": bool(QWidget* editor, int idFicha, const
// QVariantMap& valoresEditor) runs the print selection and the printouts of
// the saved record (DespachoFicha.h); false when the selection was cancelled
// (the editor keeps the record open) or the record could not be read.
inline const QString& kServicoImprimeForms = ServicosImpressaoFicha::kImprimeForms;

void registraTelasImpressao();

#pragma once
// The record printouts' routines in the service registry, for the medical
// record (an earlier subsystem) to call after its save. Called once by the
// shell at start.

#include <QString>

// "FichaMedica.ImprimeAso": bool(int idFicha, const QVariantMap& valoresEditor)
// prints the ASO of the saved record with the editor's values (their names in
// ImpressaoFicha::valoresEditor); false when nothing printed.
inline const QString kServicoImprimeAso = QStringLiteral("FichaMedica.ImprimeAso");

void registraTelasImpressao();

#pragma once
// The record printouts that the medical record's editor asks of the printing
// library through the service registry (core/RegistroServicos.h): their names
// and signatures, shared by the caller and the registration. The editor's
// values travel under the editor's names (printing/ContextoImpressao.h).

#include <QString>
#include <QVariantMap>

class QWidget;

namespace ServicosImpressaoFicha {

// Prints the ASO of a saved record; false when nothing printed.
inline const QString kImprimeAso = QStringLiteral("FichaMedica.ImprimeAso");
using ImprimeAso = bool(int idFicha, const QVariantMap& valoresEditor);

// The print selection and the printouts after a save; false when the
// selection was cancelled (the editor keeps the record open) or the record
// could not be read.
inline const QString kImprimeForms = QStringLiteral("FichaMedica.ImprimeForms");
using ImprimeForms = bool(QWidget* editor, int idFicha, const QVariantMap& valoresEditor);

} // namespace ServicosImpressaoFicha

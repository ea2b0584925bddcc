#pragma once
// The print run after a record is saved (ImprimeForms): the save calls it
// after its commit through the service registry ("FichaMedica.ImprimeForms",
// TelasImpressao.h). For the exam types with a print grid it shows the print
// selection of the editor's record list; then it runs the plan
// (planoImpressao) in its fixed order: the ASO through the report host in
// the layout the template choice gives, the anamnesis record and the record
// header (ImpressaoFichaMedica.h), every other printout whose template or
// screen is not in this version with the message that says so, and the run
// goes on. The sporadic or repeated exam without complementary exams
// only shows its message.
//
// The editor's values come under the editor's names (ContextoImpressao.h's
// valoresEditor, and "AptidaoFisicaTipoAso", "tshomologacao",
// "cgAsoModeloCliente", "dbeParceira", "AsoVariante03Modelo2").
//
// Answers false when the selection was cancelled (the editor keeps the
// record open) or the saved record could not be read (said); true otherwise,
// also when nothing printed.

#include <QString>
#include <QVariantMap>

class QWidget;
class TDMBase;

namespace ImpressaoFicha {

bool ImprimeForms(TDMBase& dm, QWidget* editor, int idFicha, const QVariantMap& valoresEditor);

} // namespace ImpressaoFicha

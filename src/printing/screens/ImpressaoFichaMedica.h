#pragma once
// The record printouts of the report host: the record header in the layout
// the header choice gives (EscolhaCabecalho), the anamnesis record with its
// fourteen sections and the record's exams, and the filled record of the
// dismissed-employee view. Their templates read the record's resolver
// (VariaveisFicha), the record row with the marks its check boxes read, the
// record's exams, risks and anamnesis sections. The report host builds and
// prints them (HostFicha) as the rules prepare them (MontagemImpressao.h:
// their data, print-time handler and stored header positions).
//
// Output: the header previews when PARAMETROS.VISUALIZAR_FICHA_MEDICA_GRAFICA
// = 1 or its layout always previews, and otherwise goes straight to the
// printer; the anamnesis record and the filled record are previewed.

#include "platform/data/Connection.h"
#include "printing/ContextoImpressao.h"

class QWidget;

namespace zk::report {
class Template;
}

namespace ImpressaoFicha {

inline const QString kTituloAnamnese = QStringLiteral("Ficha Médica - Anamnese");
inline const QString kTituloFichaMedica = QStringLiteral("Ficha Médica");

// The header of the record in the chosen layout, the clinic's letterhead
// read again first. False when nothing printed (no header for the print
// type, a layout not in this version, a failure: each said by the host).
bool imprimeCabecalho(zk::data::Connection& c, Contexto& ctx);
// The anamnesis record, previewed.
bool imprimeAnamnese(zk::data::Connection& c, Contexto& ctx);
// The filled record, previewed ("FichaMedica.Imprime" of the
// dismissed-employee view).
bool imprimeFichaMedica(zk::data::Connection& c, Contexto& ctx);

// Registers "FichaMedica.Imprime" (idFicha, parent) in the service registry.
void registraImpressaoFichaMedica();

} // namespace ImpressaoFicha

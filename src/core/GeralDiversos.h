#pragma once
// Small domain routines of the routine library that need no database: the
// body-mass index text of the record printouts, a field of a JSON answer
// (invoice and CNPJ web services), the exam-type code of a description,
// Base64 files and money percentages. Nothing throws.

#include "core/Moeda.h"

#include <QString>

namespace Geral {

// "23(normal)": the rounded index and its class; weight in kg, height in cm.
QString CalculaIMC_Ficha(double pesoKg, double alturaCm);

// The value, as text, of the first member named campo (trimmed, case
// ignored) walking the object's members in order and into nested objects
// (not arrays); empty when absent or when the text is not a JSON object.
QString getCamposJsonString(const QString& json, const QString& campo);

// "ADMISSIONAL" -> "0", ... "ANÁLISE PRELIMINAR DE RISCOS" -> "P"; empty
// for any other text.
QString RetornaCodigoTipoExameClinico(const QString& descricao);

// Writes the bytes of a Base64 text to the file; false on invalid Base64 or
// a failed write.
bool DecodeFile(const QString& base64, const QString& arquivo);

Moeda calcprcento(Moeda valor, double percentagem);

} // namespace Geral

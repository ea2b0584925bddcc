#pragma once
// The record in words: the one row the record and ASO templates read as
// `frdsFicha`, built from the print context. Every stored answer code
// becomes the word the printout shows ("Sim", "Nega", "Normal",
// "Hipertenso"...), the details of a positive answer are copied, dates are
// split into day, month and year and the certificate's observation is
// composed. Pure: it reads the context only.

#include "printing/ContextoImpressao.h"

#include <QStringList>

namespace ImpressaoFicha {

// The row (field -> value). Texts are cut to their field's width; fields no
// rule writes are absent (they print empty).
Linha ProcessaTabelaTemporaria(const Contexto& ctx);

// Every field of the row, in a fixed order (the report table's fields).
const QStringList& camposRelatorio();

// The items of the height-message choice, 0 "Não mostrar Mensagem" to 4.
const QStringList& itensMensagemAltura();

} // namespace ImpressaoFicha

#pragma once
// Brazilian document numbers: check digits of CPF, CNPJ (numeric and the
// alphanumeric form of new registrations), PIS/NIT and CAEPF, their display
// masks and the CNPJ normaliser. Registry screens, imports and the eSocial
// files call them. The checks accept masked or bare text; anything that is
// not a well-formed number is simply invalid (no exceptions).

#include <QString>

namespace Geral {

bool CPF(const QString& texto);
// Numeric or alphanumeric CNPJ ("12.ABC.345/01DE-35"); lower-case letters
// are taken as upper case.
bool Cgc(const QString& texto);
// By the length of the normalised text: 11 is a CPF, 14 a CNPJ, anything
// else is invalid.
bool TestaCNPJCPF(const QString& texto);
// Inscription type 1 is a CNPJ, any other a CPF.
bool ChecaCNPJCPF(const QString& texto, int tipoInscricao);
bool vpis(const QString& texto);
bool TestaCAEPF(const QString& texto);

// Masks by position; a shorter text gives shorter groups, separators kept.
QString formataCPF(const QString& digitos); // "123.456.789-09"
QString formatacnpj(const QString& texto); // "11.222.333/0001-81", "12.ABC.345/01DE-35"
// 14 characters get the CNPJ mask, 11 the CPF mask; other lengths come back
// unchanged. The text is normalised first.
QString FormataCPFCNPJ(const QString& texto);

// Digits and upper-case letters of a CNPJ, lower case raised: the stored form.
QString NormalizaCNPJ(const QString& texto);

} // namespace Geral

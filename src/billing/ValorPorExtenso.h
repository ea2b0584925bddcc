#pragma once
// An amount of money in Brazilian Portuguese words, as a receipt writes it
// ("CENTO E VINTE REAIS, CINQUENTA CENTAVOS"). Pure text: the receipt screen
// keeps a label up to date through billing/screens/ValorPorExtensoLabel.h.

#include "core/Moeda.h"

#include <QString>

namespace Faturamento {

enum class TipoTexto { Maiuscula, Minuscula };

struct OpcoesExtenso {
    QString moedaNoSingular = QStringLiteral("REAL");
    QString moedaNoPlural = QStringLiteral("REAIS");
    TipoTexto tipo = TipoTexto::Maiuscula;
};

// The words of `valor`; 0,00 reads "ZERO REAIS". A negative amount throws
// zk::ValidationError with Moeda::textoNegativo().
QString porExtenso(Moeda valor, const OpcoesExtenso& opcoes = {});
// The same for an amount with more decimals: it is rounded to the centavo
// first (half away from zero), so 0,004 reads "ZERO REAIS" and 1,999 "DOIS
// REAIS". A negative amount or one that is not a number throws.
QString porExtenso(double valor, const OpcoesExtenso& opcoes = {});

} // namespace Faturamento

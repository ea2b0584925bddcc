/*
 * Turns the texts typed into the filter boxes into search conditions, plus the lines that tell the
 * user which filters are on. A constant table holds each box's caption and the opening of its
 * summary line, and two lookups read it by box index. processa walks the typed texts by that same
 * index and derives the column number from it, so the order of the table, of the boxes and of the
 * text columns must stay the same.
 */
#include "medical_record/FiltroFicha.h"

namespace FiltroFicha {

namespace {

// Both texts are UTF-8 literals, hence the fromUtf8 in the lookups. resumo ends in an opening
// quote, which processa closes after the typed text.
struct Caixa {
    const char* legenda;
    const char* resumo;
};

const Caixa kLista[kCaixas] = {
    { "\"01 - Queixa Ocupacional\" contenha a palavra", "Queixa Ocupacional contenha \"" },
    { "\"02 - Funções Anteriores\" contenha a palavra ou a frase ...", "Funções Anteriores contenha \"" },
    { "\"03 - Doenças Pregressas\" contenha a palavra ou a frase ...", "Doenças Pregressas contenha \"" },
    { "\"04 - Antecedentes Familiares\" contenha a palavra ou a frase ...", "Antecedentes Familiares contenha \"" },
    { "\"05 - Cabeça / Pescoço\" contenha a palavra ou a frase ...", "Cabeça/Pescoço \"" },
    { "\"06 - Aparelho Circulatório/Respiratório\" contenha a palavra ou a frase ...",
        "Aparelho Respiratório/Circulatório contenha \"" },
    { "\"07 - Aparelho Digestivo/Genitourinário\" contenha a palavra ou a frase ...",
        "Aparelho Digestivo/Genitourinário contenha \"" },
    { "\"08 - Aparelho Genitourinário\" contenha a palavra ou a frase ...", "Aparelho Genitourinário contenha \"" },
    { "\"09 - Aparelho Ósteo-Muscular\" contenha a palavra ou a frase ...", "Aparelho Ósteo-Muscular contenha \"" },
    { "\"10 - Aparelho Respiratório\" contenha a palavra ou a frase ...", "Aparelho Respiratório contenha \"" },
    { "\"11 - Membros Inferiores\" contenha a palavra ou a frase ...", "Membros Inferiores contenha \"" },
    { "\"12 - Fraturas / Luxações\" contenha a palavra ou a frase ...", "Fraturas/Luxações contenha \"" },
    { "\"13 - Sistema Nervoso\" contenha a palavra ou a frase ...", "Sistema Nervoso contenha \"" },
    { "\"14 - Conclusão\" contenha a palavra ou a frase ...", "Conclusão contenha \"" },
    { "  Qualquer campo contenha a palavra ou frase...", "Qualquer campo contenha \"" },
};

} // namespace

QString legenda(int caixa)
{
    return caixa >= 0 && caixa < kCaixas ? QString::fromUtf8(kLista[caixa].legenda) : QString();
}

QString textoResumo(int caixa)
{
    return caixa >= 0 && caixa < kCaixas ? QString::fromUtf8(kLista[caixa].resumo) : QString();
}

// Entries past kCaixas are ignored and a shorter list is accepted. With " dor " in box 2, the
// condition is { 3, " DOR " } and the summary line is: Doenças Pregressas contenha "dor".
Resultado processa(const QStringList& caixas)
{
    Resultado r;
    for (int i = 0; i < kCaixas && i < caixas.size(); ++i) {
        const QString& t = caixas[i];
        if (t.trimmed().isEmpty())
            continue;
        // The global box is "any of the columns" (campo 0).
        r.condicoes.push_back({ i < CondicoesFicha::kCampos ? i + 1 : 0, t.toUpper() });
        // The summary takes the text trimmed and in its typed case, unlike the condition.
        r.resumo << textoResumo(i) + t.trimmed() + QLatin1Char('"');
    }
    return r;
}

} // namespace FiltroFicha

#pragma once
// Private to the billing rules: the stable sort every table of a run and
// its listings share, on keys read once per row. Each key is a text
// (compared by the run's collation, comparaTexto) or a number. The texts of
// a key are ranked once, distinct text by distinct text, so the sort itself
// compares numbers only: a month of lines repeats a few client and exam
// names thousands of times. Nothing here reads the database or fails.

#include "core/Moeda.h"

#include <QDate>
#include <QString>

#include <functional>
#include <limits>
#include <vector>

namespace Faturamento::detail {

// One key of a row: a text, or a number (a date as its Julian day, an
// empty one first; money in centavos). Rows compare key by key: the number,
// then the text by the collation, then the exact text.
struct ChaveOrdem {
    QString texto;
    qint64 numero = 0;
    static ChaveOrdem de(const QString& s) { return { s, 0 }; }
    static ChaveOrdem de(qint64 n) { return { {}, n }; }
    static ChaveOrdem de(const QDate& d)
    {
        return { {}, d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min() };
    }
    static ChaveOrdem de(Moeda m) { return { {}, m.centavos() }; }
};

// The stable order of `linhas` rows of `porLinha` keys each, given row by
// row in `chaves` (row i's keys at i * porLinha): the row indexes, first to
// last.
std::vector<size_t> ordemPorChaves(
    const std::vector<ChaveOrdem>& chaves, size_t linhas, size_t porLinha, bool descendente = false);

// `linhas` in the order of ordemPorChaves, moved, not copied.
template <typename T> void aplicaOrdem(std::vector<T>& linhas, const std::vector<size_t>& ordem)
{
    std::vector<T> r;
    r.reserve(linhas.size());
    for (size_t i : ordem)
        r.push_back(std::move(linhas[i]));
    linhas = std::move(r);
}

// A stable sort of any table by keys read once per row.
template <typename T>
void ordenaPor(
    std::vector<T>& linhas, const std::function<std::vector<ChaveOrdem>(const T&)>& chavesDe, bool descendente = false)
{
    if (linhas.size() < 2)
        return;
    std::vector<ChaveOrdem> chaves;
    size_t porLinha = 0;
    for (const T& l : linhas) {
        std::vector<ChaveOrdem> c = chavesDe(l);
        porLinha = c.size();
        for (ChaveOrdem& k : c)
            chaves.push_back(std::move(k));
    }
    aplicaOrdem(linhas, ordemPorChaves(chaves, linhas.size(), porLinha, descendente));
}

} // namespace Faturamento::detail

/*
 * Works out the order of rows from their keys and returns row indexes, leaving the moving of rows
 * to the caller. Each key column is first turned into integer ranks, so a collation key is built
 * once per distinct text and not at each comparison of the sort. A column that cannot be ranked is
 * compared key by key instead. Both ways must give the same order, so a change to one comparison
 * has to be made in the other.
 */
#include "billing/OrdemPorChaves.h"

#include "billing/TabelasFaturamento.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace Faturamento::detail {

namespace {

// The keys of one column as numbers in the same order: a column of numbers
// as they are; a column of texts by the rank of each distinct text among
// them (equal texts, equal ranks). False for a column mixing texts and
// numbers other than 0, which the sort then compares key by key.
bool ranqueia(
    const std::vector<ChaveOrdem>& chaves, size_t linhas, size_t porLinha, size_t coluna, std::vector<qint64>& ranques)
{
    bool textos = false;
    bool numeros = false;
    for (size_t i = 0; i < linhas; ++i) {
        const ChaveOrdem& c = chaves[i * porLinha + coluna];
        textos = textos || !c.texto.isEmpty();
        numeros = numeros || c.numero != 0;
    }
    // A column of empty texts and zeros also ends here, with every rank 0, and so decides nothing.
    if (!textos) {
        for (size_t i = 0; i < linhas; ++i)
            ranques[i * porLinha + coluna] = chaves[i * porLinha + coluna].numero;
        return true;
    }
    if (numeros)
        return false;
    // Texts "B", "A", "B" give `distintos` {B, A} and `deLinha` {0, 1, 0}; sorting gives `ordem`
    // {1, 0}, hence `ranque` {1, 0} and the row ranks 1, 0, 1.
    QHash<QString, qint64> indice; // distinct text -> its position in `distintos`
    std::vector<const QString*> distintos;
    std::vector<qint64> deLinha(linhas);
    for (size_t i = 0; i < linhas; ++i) {
        const QString& t = chaves[i * porLinha + coluna].texto;
        auto it = indice.constFind(t);
        if (it == indice.cend()) {
            it = indice.insert(t, qint64(distintos.size()));
            // The pointer refers to the text inside `chaves`, which must stay unchanged while the
            // ranks are worked out.
            distintos.push_back(&t);
        }
        deLinha[i] = *it;
    }
    std::vector<QString> colacao;
    colacao.reserve(distintos.size());
    for (const QString* t : distintos)
        colacao.push_back(chaveColacao(*t));
    std::vector<size_t> ordem(distintos.size());
    std::iota(ordem.begin(), ordem.end(), size_t(0));
    std::sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        // Different texts may share a collation key; the exact text then separates them, as in
        // compara.
        if (const int c = colacao[a].compare(colacao[b]))
            return c < 0;
        return distintos[a]->compare(*distintos[b]) < 0;
    });
    std::vector<qint64> ranque(distintos.size());
    for (size_t r = 0; r < ordem.size(); ++r)
        ranque[ordem[r]] = qint64(r);
    for (size_t i = 0; i < linhas; ++i)
        ranques[i * porLinha + coluna] = ranque[size_t(deLinha[i])];
    return true;
}

int compara(const ChaveOrdem& a, const ChaveOrdem& b)
{
    if (a.numero != b.numero)
        return a.numero < b.numero ? -1 : 1;
    if (a.texto == b.texto)
        return 0;
    if (const int c = chaveColacao(a.texto).compare(chaveColacao(b.texto)))
        return c;
    return a.texto.compare(b.texto);
}

} // namespace

std::vector<size_t> ordemPorChaves(
    const std::vector<ChaveOrdem>& chaves, size_t linhas, size_t porLinha, bool descendente)
{
    std::vector<size_t> idx(linhas);
    std::iota(idx.begin(), idx.end(), size_t(0));
    if (linhas < 2 || porLinha == 0)
        return idx;
    std::vector<qint64> ranques(linhas * porLinha);
    std::vector<bool> ranqueada(porLinha);
    for (size_t k = 0; k < porLinha; ++k)
        ranqueada[k] = ranqueia(chaves, linhas, porLinha, k, ranques);
    // Equal rows keep their given order in both directions, because descending flips the
    // comparison and does not reverse the result.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < porLinha; ++k) {
            const qint64 x = ranques[a * porLinha + k];
            const qint64 y = ranques[b * porLinha + k];
            int r = x < y ? -1 : (x > y ? 1 : 0);
            // An unranked column still holds zeros in `ranques`, so its result is replaced by the
            // comparison of the keys themselves.
            if (!ranqueada[k])
                r = compara(chaves[a * porLinha + k], chaves[b * porLinha + k]);
            if (r != 0)
                return descendente ? r > 0 : r < 0;
        }
        return false;
    });
    return idx;
}

} // namespace Faturamento::detail

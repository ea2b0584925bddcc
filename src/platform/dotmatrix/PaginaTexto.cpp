/*
 * Keeps the page as one array of cells, line after line, and converts callers' 1-based positions
 * to indexes. Writing clips to the grid, reading outside it yields a blank cell, and the
 * plain-text view is built through that same reader.
 */
#include "platform/dotmatrix/PaginaTexto.h"

#include <algorithm>

namespace zk::dotmatrix {

PaginaTexto::PaginaTexto(int linhas, int colunas)
    : m_linhas(std::max(linhas, 1))
    , m_colunas(std::max(colunas, 1))
    , m_celulas(qsizetype(m_linhas) * m_colunas)
{
}

void PaginaTexto::escreve(int linha, int coluna, const QString& texto, Atributo atributo)
{
    if (linha < 1 || linha > m_linhas)
        return;
    int col = coluna;
    for (QChar ch : texto) {
        if (col > m_colunas)
            break;
        // Columns before the first are skipped but still counted: text started at column -1 loses
        // two characters and its third lands in column 1.
        if (col >= 1) {
            if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QLatin1Char('\t') || ch.unicode() < 0x20)
                ch = QLatin1Char(' ');
            m_celulas[qsizetype(linha - 1) * m_colunas + (col - 1)] = { ch, atributo };
        }
        ++col;
    }
}

const Celula& PaginaTexto::celula(int linha, int coluna) const
{
    static const Celula vazia;
    if (linha < 1 || linha > m_linhas || coluna < 1 || coluna > m_colunas)
        return vazia;
    return m_celulas[qsizetype(linha - 1) * m_colunas + (coluna - 1)];
}

QStringList PaginaTexto::linhasTexto() const
{
    QStringList r;
    for (int l = 1; l <= m_linhas; ++l) {
        QString s;
        s.reserve(m_colunas);
        for (int c = 1; c <= m_colunas; ++c)
            s += celula(l, c).caractere;
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        r << s;
    }
    return r;
}

} // namespace zk::dotmatrix

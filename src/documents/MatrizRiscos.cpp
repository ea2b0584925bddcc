/*
 * Builds the matrix of agents against sectors, split into pages of limited width. A first pass
 * over the occurrences assigns sectors to numbered columns and keeps one occurrence per sector and
 * agent; a second gives each agent a line on every page that has columns and marks its sectors.
 * The columns must be complete before the second pass, which copies them into the lines.
 */
#include "documents/MatrizRiscos.h"

#include "core/GeralTextos.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace MatrizRiscos {

Matriz monta(const QVector<Ocorrencia>& ocorrencias)
{
    Matriz m;
    int iCol = 1, pCol = 1, qCol = 1;
    QSet<int> setoresVistos;
    QSet<std::pair<int, int>> chaves; // sector and agent
    // Points into the caller's vector, which stays unchanged during the call.
    QVector<const Ocorrencia*> intermediarias;
    for (const Ocorrencia& o : ocorrencias) {
        if (o.setorDesativado)
            continue;
        m.paginas = pCol;
        if (!setoresVistos.contains(o.idSetor)) {
            setoresVistos.insert(o.idSetor);
            const QString desc = o.descSetor.trimmed();
            const bool existe = std::any_of(m.colunas.begin(), m.colunas.end(),
                [&](const Coluna& c) { return c.pagina == pCol && c.desc == desc; });
            if (!desc.isEmpty() && !existe) {
                // iCol restarts on each page, while qCol keeps counting across pages.
                m.colunas.append(Coluna { o.idSetor, desc, iCol, pCol, qCol });
                ++iCol;
                ++qCol;
                if (iCol > kColunasPorPagina) {
                    iCol = 1;
                    ++pCol;
                }
            }
        }
        // Keyed by the row being added: every (sector, agent) reaches its mark.
        const auto chave = std::make_pair(o.idSetor, o.idAgente);
        if (chaves.contains(chave))
            continue;
        chaves.insert(chave);
        intermediarias.append(&o);
    }

    for (const Ocorrencia* o : intermediarias) {
        const QString descSetor = o->descSetor.trimmed();
        for (int i = 1; i <= m.paginas; ++i) {
            int n = 0;
            for (const Coluna& c : m.colunas)
                if (c.pagina == i)
                    n = std::max(n, c.coluna);
            // A page may be counted before any column lands on it, when the previous one has just
            // filled up; it gets no lines.
            if (n == 0)
                continue;
            // Agents are matched by their ordering text, not their id, so equal texts share a
            // line.
            auto it = std::find_if(m.linhas.begin(), m.linhas.end(),
                [&](const Linha& l) { return l.paginaGrupo == i && l.descAgenteOrdenada == o->descAgenteOrdenada; });
            if (it == m.linhas.end()) {
                m.linhas.append(Linha {});
                it = m.linhas.end() - 1;
            }
            Linha& l = *it;
            l.paginaGrupo = i;
            l.descAgenteOrdenada = o->descAgenteOrdenada;
            l.descAgente = Geral::PrimeiraLetraMaiuscula(o->descAgente);
            l.danos = Geral::PrimeiraLetraMaiuscula(o->danos);
            l.nomeRisco = o->nomeRisco;
            l.nColunas = n;
            for (const Coluna& c : m.colunas) {
                if (c.pagina != i)
                    continue;
                // Columns count from 1, the array from 0.
                Celula& cel = l.colunas[c.coluna - 1];
                cel.desc = c.desc;
                cel.item = c.item;
                // Keeps marks set by earlier occurrences. Matching is by trimmed name, so sectors
                // of the same name share a mark.
                cel.marcada = cel.marcada || c.desc == descSetor;
            }
        }
    }
    std::stable_sort(m.linhas.begin(), m.linhas.end(), [](const Linha& a, const Linha& b) {
        if (a.paginaGrupo != b.paginaGrupo)
            return a.paginaGrupo < b.paginaGrupo;
        if (const int c = Geral::ComparaTexto(a.nomeRisco, b.nomeRisco); c != 0)
            return c < 0;
        return Geral::MenorTexto(a.descAgenteOrdenada, b.descAgenteOrdenada);
    });
    return m;
}

} // namespace MatrizRiscos

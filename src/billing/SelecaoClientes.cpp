/*
 * Keeps the shared list of clients and their ticks. `oferece` brings clients in, the marking
 * methods change ticks by client id, and `marcados` and `ids` read the ticked ones back as copies.
 */
#include "billing/SelecaoClientes.h"

#include "billing/TabelasFaturamento.h"

#include <QSet>

#include <algorithm>

namespace Faturamento {

namespace {

void ordenaPorNome(QList<ClienteSelecao>& l)
{
    std::stable_sort(l.begin(), l.end(), [](const ClienteSelecao& a, const ClienteSelecao& b) {
        return comparaTexto(a.RazaoSocial, b.RazaoSocial) < 0;
    });
}

} // namespace

SelecaoClientes& SelecaoClientes::doPrograma()
{
    static SelecaoClientes s;
    return s;
}

void SelecaoClientes::oferece(const QList<ClienteSelecao>& clientes)
{
    // Known ids are skipped, so those clients keep their tick and the name first stored. New ids
    // join the set too: a client given twice is added once.
    QSet<int> ja;
    for (const ClienteSelecao& c : m_linhas)
        ja.insert(c.IdCliente);
    for (const ClienteSelecao& c : clientes) {
        if (ja.contains(c.IdCliente))
            continue;
        ja.insert(c.IdCliente);
        m_linhas.append({ false, c.IdCliente, c.RazaoSocial });
    }
    ordenaPorNome(m_linhas);
}

void SelecaoClientes::marca(int idCliente, bool marcado)
{
    for (ClienteSelecao& c : m_linhas)
        if (c.IdCliente == idCliente)
            c.Sel = marcado;
}

void SelecaoClientes::marcaTodos(bool marcado)
{
    for (ClienteSelecao& c : m_linhas)
        c.Sel = marcado;
}

void SelecaoClientes::aplica(const QList<ClienteSelecao>& linhas)
{
    // Clients absent from `linhas` keep their tick, and ids not in the selection change nothing.
    for (const ClienteSelecao& l : linhas)
        marca(l.IdCliente, l.Sel);
}

QList<ClienteSelecao> SelecaoClientes::marcados() const
{
    QList<ClienteSelecao> r;
    for (const ClienteSelecao& c : m_linhas)
        if (c.Sel)
            r.append(c);
    ordenaPorNome(r);
    return r;
}

QList<int> SelecaoClientes::ids() const
{
    // Follows the order of the list itself, without sorting again.
    QList<int> r;
    for (const ClienteSelecao& c : m_linhas)
        if (c.Sel)
            r.append(c.IdCliente);
    return r;
}

} // namespace Faturamento

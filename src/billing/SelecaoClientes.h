#pragma once
// The clients ticked for a billing run by selection: one list for the whole
// run of the program (the main window and the billing screens share it).
// Clients are added, never removed, and keep their tick between openings of
// the selection screen and between runs. Plain values, no widget; the GUI
// thread is its only user.

#include <QList>
#include <QString>

namespace Faturamento {

struct ClienteSelecao {
    bool Sel = false;
    int IdCliente = 0;
    QString RazaoSocial;
};

class SelecaoClientes {
public:
    // The program's one selection.
    static SelecaoClientes& doPrograma();

    // Every client not yet in the selection is added unticked; the list is
    // then sorted by name (the run's collation).
    void oferece(const QList<ClienteSelecao>& clientes);
    void marca(int idCliente, bool marcado);
    void marcaTodos(bool marcado);
    // Replaces the ticks of the clients given.
    void aplica(const QList<ClienteSelecao>& linhas);
    const QList<ClienteSelecao>& linhas() const { return m_linhas; }
    // The ticked clients sorted by name.
    QList<ClienteSelecao> marcados() const;
    // Their ids, for the run.
    QList<int> ids() const;
    void limpa() { m_linhas.clear(); } // tests

private:
    QList<ClienteSelecao> m_linhas;
};

} // namespace Faturamento

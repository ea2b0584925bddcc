#pragma once
// The program's client search list (`mdClientes`): the active clients with
// their documents and eSocial flag, in the order of their names, kept in
// memory for the client drop-downs of the report and batch screens. A box
// shows it as its model (column RAZAO_SOCIAL) and reads the chosen client's
// ID_CLIENTE as the item data (Qt::UserRole of any column); "Todos" is the
// row of ID_CLIENTE 0.
//
// The data module owns the one list (TDMBase::mdClientes). The main window
// fills it at its first show and again after a client split, the client
// registry after a client is saved or deleted, and a screen that wants
// "Todos" first fills it so when it shows (Geral2::AlimentaJSONClientes).
// A read that fails throws (zk::DbError) and leaves the list as it was.

#include "platform/data/Connection.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class ListaClientes : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF, CNPJ_CPF_FORMATADO, GERAR_EVENTOS_DO_ESOCIAL, ATIVO, Colunas };

    struct Cliente {
        int idCliente = 0;
        QString razaoSocial; // the first 70 characters
        QString cnpjCpf;
        QString cnpjCpfFormatado;
        int gerarEventosDoEsocial = 0;
        QString ativo;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows, with "Todos" (ID_CLIENTE 0) first when asked.
    void substitui(const QList<Cliente>& clientes, bool comTodos);
    const QList<Cliente>& clientes() const { return m_clientes; }
    // The row of a client, or -1.
    int linhaDoCliente(int idCliente) const;
    // The ID_CLIENTE of a row; 0 out of range (and for "Todos").
    int idCliente(int linha) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& i, int papel = Qt::DisplayRole) const override;
    // The column names of the list (ID_CLIENTE, RAZAO_SOCIAL, ...).
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;

private:
    QList<Cliente> m_clientes;
};

namespace Geral {
// The active clients (ATIVO = 'S') in the order of their names, the name cut
// to 70 characters. Throws zk::DbError.
QList<ListaClientes::Cliente> ClientesAtivos(zk::data::Connection& c);
} // namespace Geral

namespace Geral2 {
// Fills the program's client search list again with the active clients,
// after "Todos" when `comTodos`. Throws zk::DbError; the list is then left
// as it was.
void AlimentaJSONClientes(zk::data::Connection& c, ListaClientes& lista, bool comTodos);
} // namespace Geral2

#include "core/ListaClientes.h"

#include "core/DMBase.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

#include <array>

namespace Sql = zk::data::Sql;

namespace {
const std::array<QString, ListaClientes::Colunas> kColunas
    = { QStringLiteral("ID_CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ_CPF"),
          QStringLiteral("CNPJ_CPF_FORMATADO"), QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), QStringLiteral("ATIVO") };

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}
} // namespace

void ListaClientes::substitui(const QList<Cliente>& clientes, bool comTodos)
{
    beginResetModel();
    m_clientes.clear();
    if (comTodos) {
        Cliente todos;
        todos.razaoSocial = QStringLiteral("Todos");
        m_clientes.push_back(todos);
    }
    m_clientes += clientes;
    endResetModel();
}

int ListaClientes::linhaDoCliente(int id) const
{
    for (int i = 0; i < m_clientes.size(); ++i)
        if (m_clientes.at(i).idCliente == id)
            return i;
    return -1;
}

int ListaClientes::idCliente(int linha) const
{
    return linha >= 0 && linha < m_clientes.size() ? m_clientes.at(linha).idCliente : 0;
}

int ListaClientes::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(m_clientes.size());
}

int ListaClientes::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas;
}

QVariant ListaClientes::data(const QModelIndex& i, int papel) const
{
    if (!i.isValid() || i.row() >= m_clientes.size())
        return {};
    const Cliente& c = m_clientes.at(i.row());
    if (papel == Qt::UserRole)
        return c.idCliente;
    if (papel != Qt::DisplayRole && papel != Qt::EditRole)
        return {};
    switch (i.column()) {
    case ID_CLIENTE:
        return c.idCliente;
    case RAZAO_SOCIAL:
        return c.razaoSocial;
    case CNPJ_CPF:
        return c.cnpjCpf;
    case CNPJ_CPF_FORMATADO:
        return c.cnpjCpfFormatado;
    case GERAR_EVENTOS_DO_ESOCIAL:
        return c.gerarEventosDoEsocial;
    case ATIVO:
        return c.ativo;
    default:
        return {};
    }
}

QVariant ListaClientes::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < Colunas)
        return kColunas.at(secao);
    return QAbstractTableModel::headerData(secao, o, papel);
}

namespace Geral {

QList<ListaClientes::Cliente> ClientesAtivos(zk::data::Connection& c)
{
    QList<ListaClientes::Cliente> out;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_CLIENTE, SUBSTRING(RAZAO_SOCIAL FROM 1 FOR 70) AS RAZAO_SOCIAL, CNPJ_CPF, "
                            "CNPJ_CPF_FORMATADO, GERAR_EVENTOS_DO_ESOCIAL, ATIVO FROM CLIENTE "
                            "WHERE ATIVO = 'S' ORDER BY 2, 1"))) {
        ListaClientes::Cliente k;
        k.idCliente = r.value(0).toInt();
        k.razaoSocial = texto(r.value(1));
        k.cnpjCpf = texto(r.value(2));
        k.cnpjCpfFormatado = texto(r.value(3));
        k.gerarEventosDoEsocial = r.value(4).isNull() ? 0 : r.value(4).toInt();
        k.ativo = texto(r.value(5));
        out.push_back(k);
    }
    return out;
}

} // namespace Geral

namespace Geral2 {

void AlimentaJSONClientes(zk::data::Connection& c, ListaClientes& lista, bool comTodos)
{
    // Read first: a failed read leaves the list as it was.
    const QList<ListaClientes::Cliente> clientes = Geral::ClientesAtivos(c);
    lista.substitui(clientes, comTodos);
}

} // namespace Geral2

ListaClientes& TDMBase::mdClientes()
{
    if (!m_mdClientes)
        m_mdClientes = std::make_shared<ListaClientes>();
    return *m_mdClientes;
}

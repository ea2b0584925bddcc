#pragma once
// What the subsystems' data modules share: each names its tables as queries
// (name, table, key column), gives each query's empty statement (no row: key
// <= 0) that routines replace by their own, and checks its fields when it is
// created: every query opened once, the database errors collected into one
// message. A module's query type needs `nome`, `tabela` and `chave`.

#include "platform/data/Connection.h"

#include <QList>
#include <QString>

namespace ConsultasModulo {

QString sqlVazio(const QString& tabela, const QString& chave);
[[noreturn]] void desconhecida(const QString& nome);
// Runs `sql`; the engine's error text, empty when it ran.
QString erroAoAbrir(zk::data::Connection& c, const QString& sql);

// The query called `nome`; throws zk::Error for an unknown name.
template <class C> const C& acha(const QList<C>& consultas, const QString& nome)
{
    for (const C& c : consultas)
        if (c.nome == nome)
            return c;
    desconhecida(nome);
}

template <class C> QString sqlVazio(const QList<C>& consultas, const QString& nome)
{
    const C& c = acha(consultas, nome);
    return sqlVazio(c.tabela, c.chave);
}

// Empty when every query opens, else "formulario: <modulo> dataset: <last
// query> Foi encontrado um erro no banco de dados:" followed by each error
// behind a line break.
template <class C> QString checaCampos(zk::data::Connection& c, const QString& modulo, const QList<C>& consultas)
{
    QString erros;
    for (const C& q : consultas)
        if (const QString e = erroAoAbrir(c, sqlVazio(q.tabela, q.chave)); !e.isEmpty())
            erros += u'\n' + e;
    if (erros.isEmpty())
        return {};
    return QStringLiteral("formulario: ") + modulo + QStringLiteral(" dataset: ")
        + (consultas.isEmpty() ? QString() : consultas.back().nome)
        + QStringLiteral(" Foi encontrado um erro no banco de dados:") + erros;
}

} // namespace ConsultasModulo

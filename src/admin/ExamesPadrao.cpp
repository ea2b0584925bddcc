/*
 * Reads and edits the standard exam list with SQL on the caller's connection, keeping no state
 * between calls. The reads fill plain lists, which procura can then search in memory. The two
 * writes each open a Transaction, and their work lasts only once commit is reached.
 */
#include "admin/ExamesPadrao.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace ExamesPadrao {

namespace Sql = zk::data::Sql;

QList<Exame> cadastrados(zk::data::Connection& c, int idEmpresa)
{
    QList<Exame> r;
    for (const QSqlRecord& row : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO, CODIGO_SERVICO FROM TIPO_EXAME WHERE ID_EMPRESA = :E "
                            "AND CODIGO_SERVICO <> 'PCMSO' ORDER BY DESCRICAO, CODIGO"),
             { { QStringLiteral("E"), idEmpresa } }))
        r.append({ row.value(0).toString().trimmed(), row.value(1).toString(), row.value(2).toString().trimmed() });
    return r;
}

QList<Exame> padrao(zk::data::Connection& c)
{
    // A code held by several companies' catalogues or added twice is still
    // one standard exam.
    QList<Exame> r;
    // The join compares the code alone, so the description is the lowest one among all companies,
    // and a code that no catalogue holds drops out. ORDER BY 2, 1 means description, then code.
    for (const QSqlRecord& row : Sql::rows(c,
             QStringLiteral("SELECT E.CODIGO, MIN(T.DESCRICAO) FROM EXAMES_PADRAO E "
                            "JOIN TIPO_EXAME T ON T.CODIGO = E.CODIGO WHERE T.CODIGO_SERVICO <> 'PCMSO' "
                            "GROUP BY E.CODIGO ORDER BY 2, 1")))
        r.append({ row.value(0).toString().trimmed(), row.value(1).toString(), {} });
    return r;
}

int procura(const QList<Exame>& exames, const QString& texto)
{
    // An empty texto matches entry 0, since every string starts with it; an empty list gives -1.
    for (int i = 0; i < exames.size(); ++i)
        if (exames.at(i).descricao.startsWith(texto, Qt::CaseInsensitive))
            return i;
    return -1;
}

Inclusao inclui(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    zk::data::Transaction t(c);
    const QVariant existe = Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM EXAMES_PADRAO WHERE CODIGO = :C"),
        { { QStringLiteral("C"), codigo } });
    // An entry of any company counts: a code added by company 1 is refused for company 2. This
    // return skips commit, with nothing written.
    if (existe.isValid() && !existe.isNull())
        return Inclusao::JaLancado;
    Sql::exec(c, QStringLiteral("INSERT INTO EXAMES_PADRAO (ID_EMPRESA, CODIGO) VALUES (:E, :C)"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), codigo } });
    t.commit();
    return Inclusao::Incluido;
}

int elimina(zk::data::Connection& c, const QString& codigo)
{
    zk::data::Transaction t(c);
    // Zero when no entry has the code, which is not treated as an error.
    const int n = Sql::execAffected(
        c, QStringLiteral("DELETE FROM EXAMES_PADRAO WHERE CODIGO = :C"), { { QStringLiteral("C"), codigo } });
    t.commit();
    return n;
}

QList<FaixaAso> listagemAso(zk::data::Connection& c)
{
    QList<FaixaAso> r;
    for (const QSqlRecord& row : Sql::rows(
             c, QStringLiteral("SELECT DATA, NUMERO_INICIAL, NUMERO_FINAL FROM ASO_NUMERO_CONTROLE ORDER BY DATA")))
        r.append({ row.value(0).toDateTime(), row.value(1), row.value(2) });
    return r;
}

} // namespace ExamesPadrao

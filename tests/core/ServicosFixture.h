/*
 * Runs SQL on the test's own connection and seeds clients, employees and medical records for the
 * service tests. The builders hand a map of column values to the makeClient, makeEmployee and
 * makeRecord helpers, with explicit nulls where a default is not wanted. Rows build on each other
 * by id, so a test creates the client first, then its employee, then the employee's record.
 */
#pragma once
// Fixture of the shared database services tests: a fresh database per test
// and small builders for the rows the services read.

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zktest {

class ServicosTest : public DbTest {
protected:
    void sql(const QString& s, const zk::data::Params& p = {}) { zk::data::Sql::exec(db(), s, p); }
    QVariant valor(const QString& s, const zk::data::Params& p = {}) { return zk::data::Sql::value(db(), s, p); }
    int conta(const QString& tabela)
    {
        // The table name is joined into the statement as it stands, so pass only fixed names.
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }
    void parametro(const QString& coluna, const QVariant& v)
    {
        // There is no WHERE: every parameters row changes, and with no row the call does nothing.
        // The column name is pasted in, while the value is bound.
        sql(QStringLiteral("UPDATE PARAMETROS_GERAIS SET %1 = :V").arg(coluna), {{QStringLiteral("V"), v}});
    }

    // The rows as the services tests need them: only the columns given
    // (the builders' other defaults left null).
    void cliente(int id, const QString& razao, const zk::data::Params& extra = {})
    {
        zk::data::Params p { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), razao },
            { QStringLiteral("ATIVO"), QVariant() } };
        // Inserted last, so a column in extra replaces the value set above.
        p.insert(extra);
        makeClient(db(), p);
    }
    void empregado(int codigo, int idCliente, const QString& nome = QStringLiteral("FULANO"), bool demitido = false)
    {
        makeEmployee(db(), idCliente,
            { { QStringLiteral("CODIGO"), codigo }, { QStringLiteral("NOME"), nome },
                { QStringLiteral("SEXO"), QVariant() }, { QStringLiteral("DATA_NASCIMENTO"), QVariant() },
                { QStringLiteral("DEMITIDO"), demitido ? QVariant(QStringLiteral("S")) : QVariant() } });
    }
    void ficha(int id, int idCliente, int idEmpregado, const QString& tipo, const QDateTime& data = {},
               const zk::data::Params& extra = {})
    {
        zk::data::Params p { { QStringLiteral("ID_FICHA"), id }, { QStringLiteral("ID_CLIENTE"), idCliente },
            { QStringLiteral("TIPO_EXAME"), tipo },
            { QStringLiteral("DATA_EXAME"), data.isValid() ? QVariant(data) : QVariant() } };
        p.insert(extra);
        makeRecord(db(), idEmpregado, p);
    }
};

} // namespace zktest

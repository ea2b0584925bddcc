#pragma once
// Fixture of the shared database services tests: a fresh database per test
// and small builders for the rows the services read.

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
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
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }
    void parametro(const QString& coluna, const QVariant& v)
    {
        sql(QStringLiteral("UPDATE PARAMETROS_GERAIS SET %1 = :V").arg(coluna), {{QStringLiteral("V"), v}});
    }

    void cliente(int id, const QString& razao, const zk::data::Params& extra = {})
    {
        QString cols = QStringLiteral("ID_CLIENTE, RAZAO_SOCIAL"), vals = QStringLiteral(":ID, :RAZAO");
        zk::data::Params p{{QStringLiteral("ID"), id}, {QStringLiteral("RAZAO"), razao}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
            cols += QStringLiteral(", ") + it.key();
            vals += QStringLiteral(", :") + it.key();
            p.insert(it.key(), it.value());
        }
        sql(QStringLiteral("INSERT INTO CLIENTE (%1) VALUES (%2)").arg(cols, vals), p);
    }
    void empregado(int codigo, int idCliente, const QString& nome = QStringLiteral("FULANO"), bool demitido = false)
    {
        sql(QStringLiteral("INSERT INTO EMPREGADO (CODIGO, ID_CLIENTE, NOME, DEMITIDO) VALUES (:C, :CLI, :N, :D)"),
            {{QStringLiteral("C"), codigo},
             {QStringLiteral("CLI"), idCliente},
             {QStringLiteral("N"), nome},
             {QStringLiteral("D"), demitido ? QVariant(QStringLiteral("S")) : QVariant(QMetaType::fromType<QString>())}});
    }
    void ficha(int id, int idCliente, int idEmpregado, const QString& tipo, const QDateTime& data = {},
               const zk::data::Params& extra = {})
    {
        QString cols = QStringLiteral("ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME");
        QString vals = QStringLiteral(":ID, :CLI, :EMP, :TIPO, :DATA");
        zk::data::Params p{{QStringLiteral("ID"), id},
                           {QStringLiteral("CLI"), idCliente},
                           {QStringLiteral("EMP"), idEmpregado},
                           {QStringLiteral("TIPO"), tipo},
                           {QStringLiteral("DATA"), data}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
            cols += QStringLiteral(", ") + it.key();
            vals += QStringLiteral(", :") + it.key();
            p.insert(it.key(), it.value());
        }
        sql(QStringLiteral("INSERT INTO FICHA_MEDICA (%1) VALUES (%2)").arg(cols, vals), p);
    }
};

} // namespace zktest

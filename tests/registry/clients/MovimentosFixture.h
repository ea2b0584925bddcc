/*
 * Builds the starting rows for the tests that move employees and reads back what those runs left,
 * all over the one connection of the test database. The builders go through the shared
 * construction functions or plain SQL and return the new code, which the next builder takes:
 * clients first, then sectors and functions, then employees, then records and appointments. The
 * counting helpers compare what is stored with what a test expects. A fingerprint taken before and
 * after a run shows whether a refused or failed run wrote anything.
 */
#pragma once
// A copy of the delivered database with small builders for the moves of
// employees between clients, the clean-up and the conversion: clients,
// sectors and functions by description, employees, records, appointments
// and vaccination rows, and counts over any table.

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this function through the argument's own namespace, so it has to stay in the
// global one, where QString is declared. It makes failed comparisons show readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class MovimentosBase : public zktest::DbTest {
protected:
    static QString S(const char* t) { return QString::fromUtf8(t); }
    zk::data::Connection& c() { return db(); }
    void sql(const QString& s, const zk::data::Params& p = {}) { zk::data::Sql::exec(c(), s, p); }
    QVariant val(const QString& s, const zk::data::Params& p = {}) { return zk::data::Sql::value(c(), s, p); }
    int conta(const QString& s, const zk::data::Params& p = {}) { return val(s, p).toInt(); }

    int cliente(const QString& nome, const zktest::Campos& mais = {})
    {
        zktest::Campos campos = mais;
        campos.insert(QStringLiteral("RAZAO_SOCIAL"), nome);
        return zktest::makeClient(c(), campos);
    }
    int setor(int cli, const QString& desc) { return zktest::makeSector(c(), cli, { { "DESCRICAO", desc } }); }
    int funcao(int cli, const QString& desc) { return zktest::makeFunction(c(), cli, { { "DESCRICAO", desc } }); }
    int empregado(int cli, const QString& nome, int setorCod, int funcaoCod, const zktest::Campos& mais = {})
    {
        zktest::Campos campos = mais;
        campos.insert(QStringLiteral("NOME"), nome);
        campos.insert(QStringLiteral("CODIGO_SETOR"), setorCod);
        campos.insert(QStringLiteral("CODIGO_FUNCAO"), funcaoCod);
        return zktest::makeEmployee(c(), cli, campos);
    }
    int ficha(int emp, int setorCod, int funcaoCod, const zktest::Campos& mais = {})
    {
        zktest::Campos campos = mais;
        campos.insert(QStringLiteral("ID_SETOR"), setorCod);
        campos.insert(QStringLiteral("ID_FUNCAO"), funcaoCod);
        return zktest::makeRecord(c(), emp, campos);
    }
    void agendamento(int cli, int emp, int minutos = 0)
    {
        // The time is 08:00 on a fixed day plus the offset, so 30 gives 08:30. Use different
        // offsets to keep appointments of one test apart, as the doctor is the same in each.
        sql(QStringLiteral("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO) "
                           "VALUES (1, :D, :C, :E)"),
            { { "D", QDateTime(QDate(2025, 5, 2), QTime(8, 0)).addSecs(60 * minutos) }, { "C", cli }, { "E", emp } });
    }
    // Rows of `tabela` (a fixed name of the test) with this client and employee column.
    int linhas(const char* tabela, const char* colEmp, int cli, int emp)
    {
        // The table and column are placed in the text because names cannot be bound; the codes are
        // bound as usual.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = :C AND %2 = :E")
                         .arg(QLatin1String(tabela), QLatin1String(colEmp)),
            { { "C", cli }, { "E", emp } });
    }
    int clienteDe(int emp)
    {
        return val(QStringLiteral("SELECT ID_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"), { { "E", emp } }).toInt();
    }
    int funcoesCom(int cli, const QString& desc)
    {
        // The collation makes the comparison exact, so "Soldador" and "SOLDADOR" are counted apart
        // whatever the column's own rule is. The cast gives the parameter the character set that
        // this collation needs.
        return conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND DESCRICAO COLLATE "
                                    "WIN1252 = CAST(:D AS VARCHAR(150) CHARACTER SET WIN1252) COLLATE WIN1252"),
            { { "C", cli }, { "D", desc } });
    }
    int setoresCom(int cli, const QString& desc)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND DESCRICAO COLLATE "
                                    "WIN1252 = CAST(:D AS VARCHAR(100) CHARACTER SET WIN1252) COLLATE WIN1252"),
            { { "C", cli }, { "D", desc } });
    }
    // A fingerprint of the tables a run may write, to prove a run changed nothing.
    QString retrato()
    {
        QString r;
        // The inner ORDER BY gives the lists a steady order, so equal data gives equal text.
        // COALESCE is needed because one null would turn the whole joined entry null and drop that
        // row from the list; -1 also keeps a null apart from a stored 0. The remaining tables are
        // only counted and summed. A run that writes to another table needs a query added here.
        static const char* const consultas[] = {
            "SELECT LIST(ID_CLIENTE || ':' || CODIGO || ':' || COALESCE(CODIGO_FUNCAO, -1) || ':' || "
            "COALESCE(CODIGO_SETOR, -1) || ':' || COALESCE(NOME_CLIENTE, '') || ':' || NOME, ',') FROM "
            "(SELECT * FROM EMPREGADO ORDER BY CODIGO)",
            "SELECT LIST(ID_FICHA || ':' || ID_CLIENTE || ':' || COALESCE(ID_FUNCAO, -1) || ':' || COALESCE(ID_SETOR, "
            "-1) || ':' || COALESCE(ID_CLIENTE_AVULSO, -1), ',') FROM (SELECT * FROM FICHA_MEDICA ORDER BY ID_FICHA)",
            "SELECT COUNT(*) || '/' || COALESCE(SUM(ID_CLIENTE), 0) FROM AGENDAMENTO",
            "SELECT COUNT(*) || '/' || COALESCE(SUM(CODIGO), 0) FROM CLIENTE_FUNCAO",
            "SELECT COUNT(*) || '/' || COALESCE(SUM(CODIGO), 0) FROM CLIENTE_SETOR",
            "SELECT COUNT(*) || '/' || COALESCE(SUM(ID_CLIENTE), 0) || '/' || COALESCE(SUM(COORDENACAO_TIPO), 0) "
            "FROM CLIENTE",
            "SELECT COUNT(*) FROM CLIENTE_AVULSO",
            "SELECT COUNT(*) FROM ESCOPO_PCMSO",
        };
        for (const char* q : consultas)
            r += val(QString::fromUtf8(q)).toString() + QLatin1Char('|');
        return r;
    }
};

/*
 * Inserts rows with plain SQL, so a test can prepare its data without going through the code it
 * checks. The builders for years and groups draw their ids from the database sequences and return
 * them, and a group's id is what the dependant rows are then attached to. A group refers to its
 * year by client and year number, not by the year's id, so either can be inserted without the
 * other. No transaction is opened here.
 */
#pragma once
// Small builders of PCMSO scope rows for the scope tests: base years, groups
// with their functions and one row of every dependant table.

#include "platform/data/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace escopoteste {

// Gives midnight of the day as a date and time, the same type anoBase uses for a missing limit.
inline QVariant dia(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

inline int anoBase(zk::data::Connection& c, int cliente, int ano, const QVariant& inicio = {}, const QVariant& fim = {})
{
    const int id = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_PCMSO")));
    // A null that still carries its type, bound when a limit is left out, so the column becomes
    // NULL.
    const QVariant nulo(QMetaType::fromType<QDateTime>());
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM, "
                       "DESCRICAO) VALUES (:P, :C, :A, :I, :F, 'CLIENTE')"),
        { { QStringLiteral("P"), id }, { QStringLiteral("C"), cliente }, { QStringLiteral("A"), ano },
            { QStringLiteral("I"), inicio.isValid() ? inicio : nulo },
            { QStringLiteral("F"), fim.isValid() ? fim : nulo } });
    return id;
}

// A group of the sector in the year holding the functions; `extra` sets more columns.
inline int grupo(zk::data::Connection& c, int cliente, int setor, int ano, const QString& descricao,
    std::initializer_list<int> funcoes = {}, const QVariantMap& extra = {})
{
    const int id = int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
    // The extra columns go in first and the fixed ones after them, so an entry in `extra` with one
    // of the fixed names is overwritten.
    QVariantMap v = extra;
    v.insert(QStringLiteral("ID_ESCOPO"), id);
    v.insert(QStringLiteral("ID_CLIENTE"), cliente);
    v.insert(QStringLiteral("ID_SETOR"), setor);
    v.insert(QStringLiteral("ANO_BASE"), ano);
    v.insert(QStringLiteral("DESCRICAO"), descricao);
    // Column names and placeholders come from the same map, so they stay in step: an ANO_BASE
    // entry yields "ANO_BASE" in one list and ":ANO_BASE" in the other.
    QStringList cols, params;
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        cols << it.key();
        params << QLatin1Char(':') + it.key();
    }
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_PCMSO (%1) VALUES (%2)")
            .arg(cols.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
        v);
    for (int f : funcoes)
        zk::data::Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
            { { QStringLiteral("E"), id }, { QStringLiteral("F"), f } });
    return id;
}

// One exam, one agent, one Table-24 agent with one equipment row and one
// vaccine on the group (the catalogue rows they need are made once).
inline void dependentes(zk::data::Connection& c, int idEscopo)
{
    namespace Sql = zk::data::Sql;
    // The fixed id 900 with MATCHING lets the function run for several groups in one database: the
    // second call updates the row instead of breaking the key.
    Sql::exec(
        c, QStringLiteral("UPDATE OR INSERT INTO EPI (ID_EPI, DESCRICAO) VALUES (900, 'LUVA') MATCHING (ID_EPI)"));
    Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO VACINAS (ID_VACINA, DESCRICAO) VALUES (900, 'TETANO') "
                       "MATCHING (ID_VACINA)"));
    const QVariantMap e { { QStringLiteral("E"), idEscopo } };
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, "
                       "MESES_PERIODICIDADE, ID_CONVENIO) VALUES (:E, 'AUD', 'S', 'S', 12, 7)"),
        e);
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE, INTENSIDADE, "
                       "GRAU_DE_RISCO) VALUES (:E, 'F', 77, 'C', 'G')"),
        e);
    // The agent's id is needed twice, because the equipment row below refers to both the group and
    // this agent. The agent therefore has to be inserted first.
    const int t24 = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC")));
    // NRPROCJUD is filled so that a copied agent can be told from its source: the copy test
    // expects the column to be null in the new year.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_ESCOPO, COD_ESOCIALTABELA24, "
                       "TIPO_AVALIACAO, LIMITE_TOLERANCIA, EPI_EFICAZ, NRPROCJUD) VALUES (:K, :E, '01.01.001', "
                       "'1', 85, 'S', '123')"),
        { { QStringLiteral("K"), t24 }, { QStringLiteral("E"), idEscopo } });
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_TABELA24_AGE_NOC_EPI (ID_ESCOPO, ID_CODIGO, EPI_ID_EPI, EPI_DOCAVAL, "
                       "EPI_EFIC) VALUES (:E, :K, 900, 'CA 123', 1)"),
        { { QStringLiteral("K"), t24 }, { QStringLiteral("E"), idEscopo } });
    Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_VACINAS (ID_ESCOPO, ID_VACINA) VALUES (:E, 900)"), e);
}

// Reads the first value as an integer, with 0 for null. It also serves to fetch a single id, not
// only a count.
inline int conta(zk::data::Connection& c, const QString& sql, const QVariantMap& p = {})
{
    return zk::data::Sql::value(c, sql, p).toInt();
}

} // namespace escopoteste

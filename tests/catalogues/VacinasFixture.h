/*
 * Inserts the rows that the vaccination tests start from, straight through SQL and past the
 * catalogue's own rules. vacina() and grupo() return the new id, which the test then passes on: a
 * vaccine has to exist before a dose or a group can name it. anoBase() and grupo() are tied by
 * client and year, so a group is only found when both get the same year. The functions are inline
 * because more than one test source includes them.
 */
#pragma once
// Small builders of the vaccination tests: vaccines, doses given, an
// employee's list row, base years and PCMSO groups with their vaccines.

#include "platform/data/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <initializer_list>

namespace vacinasteste {

namespace Sql = zk::data::Sql;

// A vaccine: controlled (MEDICINA_DO_TRABALHO 1) or informative, with its
// dose scheme (QTD_DOSES) and booster rule (DTD_REFORCOS).
inline int vacina(zk::data::Connection& c, const QString& descricao, bool controlada, int qtdDoses = 0, int reforco = 0)
{
    // The id is drawn through nextId(), so several vaccines in one test never need numbers chosen
    // by hand.
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_VACINA")));
    Sql::exec(c,
        QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO, MEDICINA_DO_TRABALHO, QTD_DOSES, "
                       "DTD_REFORCOS) VALUES (:I, :D, :M, :Q, :R)"),
        { { QStringLiteral("I"), id }, { QStringLiteral("D"), descricao }, { QStringLiteral("M"), controlada ? 1 : 0 },
            { QStringLiteral("Q"), qtdDoses }, { QStringLiteral("R"), reforco } });
    return id;
}

// One row for each dose given. The order of the doses lies in their dates, not in the order of the
// calls.
inline void dose(zk::data::Connection& c, int cliente, int empregado, int idVacina, const QDate& data)
{
    Sql::exec(c,
        QStringLiteral("INSERT INTO VACINACAO_REFORCOS (ID_REFORCO, ID_CLIENTE, ID_EMPREGADO, ID_VACINA, "
                       "DATA_REFORCO) VALUES (:K, :C, :E, :V, :D)"),
        { { QStringLiteral("K"), Sql::nextId(c, QStringLiteral("CODIGO_VACINACAO_REFORCO")) },
            { QStringLiteral("C"), cliente }, { QStringLiteral("E"), empregado }, { QStringLiteral("V"), idVacina },
            { QStringLiteral("D"), data } });
}

// Meant for COUNT queries; the parameters may be left out when the text has none.
inline int contagem(zk::data::Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    return Sql::value(c, sql, p).toInt();
}

inline void anoBase(zk::data::Connection& c, int cliente, int ano)
{
    Sql::exec(c,
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DESCRICAO) VALUES (:P, :C, :A, 'X')"),
        { { QStringLiteral("P"), Sql::nextId(c, QStringLiteral("CODIGO_PCMSO")) }, { QStringLiteral("C"), cliente },
            { QStringLiteral("A"), ano } });
}

// A group of the sector in the year holding the functions and naming the vaccines.
inline int grupo(zk::data::Connection& c, int cliente, int setor, int ano, std::initializer_list<int> funcoes,
    std::initializer_list<int> vacinas)
{
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
    Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO) "
                       "VALUES (:E, :C, :S, :A, 'GRUPO')"),
        { { QStringLiteral("E"), id }, { QStringLiteral("C"), cliente }, { QStringLiteral("S"), setor },
            { QStringLiteral("A"), ano } });
    // Either list may be empty: a group without functions is still created and can still name
    // vaccines.
    for (int f : funcoes)
        Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
            { { QStringLiteral("E"), id }, { QStringLiteral("F"), f } });
    for (int v : vacinas)
        Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_VACINAS (ID_ESCOPO, ID_VACINA) VALUES (:E, :V)"),
            { { QStringLiteral("E"), id }, { QStringLiteral("V"), v } });
    return id;
}

} // namespace vacinasteste

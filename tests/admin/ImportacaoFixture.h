#pragma once
// What the tests of the two employee imports (rules and screens) share: the
// workbooks under tests/admin/fixtures/, the title row of the sheets the
// tests build, the count of a client's employees, and the check of the row
// both imports store for Maria (the same person in every test sheet).

#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

namespace zktest::importacao {

inline QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// A workbook of tests/admin/fixtures/.
inline QString fixture(const char* nome)
{
    return zktest::sourceDir() + QStringLiteral("/tests/admin/fixtures/") + QString::fromLatin1(nome);
}

// The title row of the ten-column sheets the tests write.
inline const QStringList& cabecalho()
{
    static const QStringList c = { S("Nome do Empregado"), S("Função"), S("Setor"), S("Nascimento"), S("Sexo"), S("RG"),
        S("Órgão"), S("UF"), S("Admissão"), S("CPF") };
    return c;
}

inline int empregados(zk::data::Connection& c, int cliente)
{
    return zk::data::Sql::value(
        c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), cliente } })
        .toInt();
}

// Maria's sex, identity document and dates as stored from her sheet row
// (the record holds these columns by name).
inline void confereMaria(const QSqlRecord& maria)
{
    EXPECT_EQ(maria.value(QStringLiteral("SEXO")).toString(), QStringLiteral("F"));
    EXPECT_EQ(maria.value(QStringLiteral("RG")).toString(), QStringLiteral("12.345.678-9"));
    EXPECT_EQ(maria.value(QStringLiteral("RG_ORGAO_EXPEDIDOR")).toString(), QStringLiteral("SSP"));
    EXPECT_EQ(maria.value(QStringLiteral("RG_ESTADO")).toString(), QStringLiteral("SP"));
    EXPECT_EQ(maria.value(QStringLiteral("DATA_NASCIMENTO")).toDate(), QDate(1985, 3, 15));
    EXPECT_EQ(maria.value(QStringLiteral("DATA_ADMISSAO")).toDate(), QDate(2020, 2, 1));
}

} // namespace zktest::importacao

// The PPP's composed fields and the employee's items from the
// occupational records: one item per run of one sector and function, ended
// by its last record, the last one open unless it is the dismissal exam,
// and an admission exam before the registered admission moving the start.
#include "ltcat_ppp/Ppp.h"

#include <gtest/gtest.h>

namespace {

QDate d(const char* t)
{
    return QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyy-MM-dd"));
}

TEST(Ppp, ComposedFields)
{
    EXPECT_EQ(Ppp::cnae(QStringLiteral("2511000")), QStringLiteral("25.11-0-00"));
    EXPECT_EQ(Ppp::cnae(QStringLiteral(" 2511000 ")), QStringLiteral("25.11-0-00"));
    EXPECT_EQ(Ppp::cnae(QStringLiteral("2511")), QStringLiteral("25.11"));
    EXPECT_EQ(Ppp::cnae(QString()), QString());
    EXPECT_EQ(Ppp::revezamento(QString()), QStringLiteral("N/A"));
    EXPECT_EQ(Ppp::revezamento(QStringLiteral("  ")), QStringLiteral("N/A"));
    EXPECT_EQ(Ppp::revezamento(QStringLiteral("12x36")), QStringLiteral("12x36"));
    EXPECT_EQ(Ppp::ctps(QStringLiteral(" 12345 "), QStringLiteral("001 "), QStringLiteral("SP")),
        QStringLiteral("12345/001-SP"));
    EXPECT_EQ(Ppp::periodo(d("2020-01-10"), QDate()), QStringLiteral("10/01/2020 a "));
}

TEST(Ppp, ItemsFollowTheRunsOfSectorAndFunction)
{
    using F = Ppp::Ficha;
    using I = Ppp::Item;
    struct Caso {
        const char* nome;
        QDate admissao;
        QList<F> fichas;
        QList<I> itens;
    };
    const QList<Caso> casos {
        { "admissão, periódico, mudança de função e demissão", d("2020-01-10"),
            { { "0", d("2020-01-10"), 1, 10 }, { "1", d("2021-01-10"), 1, 10 }, { "3", d("2021-06-01"), 1, 20 },
                { "4", d("2022-03-01"), 1, 20 } },
            { { 1, 1, 10, d("2020-01-10"), d("2021-01-10") }, { 2, 1, 20, d("2021-01-10"), d("2022-03-01") } } },
        { "o último item fica aberto sem a demissão", d("2020-01-10"),
            { { "0", d("2020-01-10"), 1, 10 }, { "3", d("2021-06-01"), 2, 10 }, { "1", d("2022-06-01"), 2, 10 } },
            { { 1, 1, 10, d("2020-01-10"), d("2020-01-10") }, { 2, 2, 10, d("2020-01-10"), QDate() } } },
        { "exame admissional antes da admissão registrada", d("2020-02-01"),
            { { "0", d("2020-01-20"), 1, 10 }, { "1", d("2021-01-20"), 1, 10 } },
            { { 1, 1, 10, d("2020-01-20"), QDate() } } },
        { "exame admissional depois da admissão registrada", d("2020-01-01"), { { "0", d("2020-01-15"), 1, 10 } },
            { { 1, 1, 10, d("2020-01-15"), QDate() } } },
        // Other exam types (e.g. complementary) do not split or end an item.
        { "outros tipos de exame ignorados", d("2020-01-10"),
            { { "0", d("2020-01-10"), 1, 10 }, { "7", d("2020-05-01"), 3, 30 }, { "4", d("2020-09-01"), 1, 10 } },
            { { 1, 1, 10, d("2020-01-10"), d("2020-09-01") } } },
        { "sem fichas", d("2020-01-10"), {}, {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<I> r = Ppp::itens(c.admissao, c.fichas);
        ASSERT_EQ(r.size(), c.itens.size());
        for (int i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i], c.itens[i]) << i << ": " << r[i].inicio.toString(Qt::ISODate).toStdString() << " a "
                                        << r[i].fim.toString(Qt::ISODate).toStdString();
        }
    }
}

} // namespace

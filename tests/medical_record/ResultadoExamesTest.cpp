// The result of one exam row: the entry's checks and proposed date as
// tables, and the write over a real database touching only the row it was
// opened for.
#include "medical_record/ResultadoExames.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace R = ResultadoExames;

namespace {

// Today is passed to the rules as a value, so the tests do not depend on the clock. It lies after
// both request dates of the fixture and after d1 and d5 in the validation table.
const QDate kHoje(2024, 3, 10);

// The two rows share record and exam and differ only in their dates, so a write that ignored the
// request date in its key would show up in the other row.
class ResultadoExamesTest : public zktest::DbTest {
protected:
    // The base set-up has to run first because everything after it uses db(). The record is built
    // from the outside in: client, employee, then record.
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        ficha = zktest::makeRecord(db(), zktest::makeEmployee(db(), zktest::makeClient(db())));
        for (const QDate& d : { QDate(2024, 3, 1), QDate(2024, 3, 5) })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO, "
                               "DATA_RESULTADO, ID_RESPONSAVEL, RESULTADO_VALORES, RESULTADO_EXTERNO) VALUES "
                               "(:F, 'AUD', :M, 'N', :M, 7, 'VALORES', 'N')"),
                { { QStringLiteral("F"), ficha }, { QStringLiteral("M"), QDateTime(d, QTime()) } });
    }
    // A QDateTime made from a valid date and a null time starts at midnight, the same value SetUp
    // stores, so the key matches the row exactly.
    R::Chave chave(const QDate& d) { return { ficha, QStringLiteral("AUD"), QDateTime(d, QTime()) }; }
    // "marking result result-date responsible values external" per row.
    QStringList linhas()
    {
        // A null date or result turns into an empty string but keeps its separator, which is why a
        // pending row reads "06/03   12 X N" with three spaces in a row.
        QStringList v;
        for (const QSqlRecord& r : Sql::rows(db(),
                 QStringLiteral("SELECT DATA_MARCACAO, RESULTADO, DATA_RESULTADO, ID_RESPONSAVEL, "
                                "RESULTADO_VALORES, RESULTADO_EXTERNO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F "
                                "ORDER BY DATA_MARCACAO"),
                 { { QStringLiteral("F"), ficha } }))
            v << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(r.value(0).toDate().toString(QStringLiteral("dd/MM")), r.value(1).toString().trimmed(),
                         r.value(2).toDate().toString(QStringLiteral("dd/MM")), r.value(3).toString(),
                         r.value(4).toString(), r.value(5).toString().trimmed());
        return v;
    }
    int ficha = 0;
};

} // namespace

TEST(ResultadoExames, CodigosTextosEDataProposta)
{
    // Going from position to code and back must give the same position for each entry up to
    // kPendente, while an unknown code falls back to kPendente.
    for (int p = 0; p <= R::kPendente; ++p)
        EXPECT_EQ(R::posicao(R::codigo(p)), p);
    EXPECT_EQ(R::posicao(QStringLiteral("X")), R::kPendente);
    // The external result has a text only when the result code is "E"; with "N" the "A" is
    // ignored. A missing external value reads as normal.
    EXPECT_EQ(R::textoExterno(QStringLiteral("E"), QStringLiteral("A")), QStringLiteral("Alterado"));
    EXPECT_EQ(R::textoExterno(QStringLiteral("E"), QString()), QStringLiteral("Normal"));
    EXPECT_EQ(R::textoExterno(QStringLiteral("N"), QStringLiteral("A")), QString());
    const QDate guardada(2024, 2, 1), daTela(2024, 3, 3);
    struct Caso {
        const char* resultado;
        QDate daTela, esperada;
    };
    // The three possible sources have different dates, so each row shows which one was taken: "N"
    // and "D" the stored date, "E" and pending the one on the screen, "T" today even with no date
    // on the screen.
    const Caso casos[] = {
        { "N", daTela, guardada },
        { "D", daTela, guardada },
        { "E", daTela, daTela },
        { "T", {}, kHoje },
        { "", daTela, daTela },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(R::apresentacaoProposta(QString::fromLatin1(c.resultado), guardada, c.daTela, kHoje), c.esperada)
            << c.resultado;
}

TEST(ResultadoExames, Validacao)
{
    struct Caso {
        int posicao;
        QDate solicitacao, apresentacao;
        bool varianteJ;
        const char* recusa; // "" accepted
    };
    const QDate d1(2024, 3, 1), d5(2024, 3, 5);
    // External and not authorised results skip the checks that the presentation date is filled in
    // and not before the request. With varianteJ on, an external result is still refused when its
    // presentation date lies before today.
    const Caso casos[] = {
        { 0, {}, d5, false, "Data de Solicitação em branco" },
        { 0, d1, {}, false, "Data da Apresentação em branco ou inválida." },
        { 1, d5, d1, false, "Data da Apresentação menor que a Data de Solicitação." },
        { R::kExterno, d1, {}, false, "" },
        { R::kNaoAutorizado, d5, d1, false, "" },
        { 0, d1, d5, false, "" },
        { 0, d1, kHoje, true, "Data da Solicitação menor que a Data do Dia" },
        { R::kExterno, kHoje, d5, true, "Data da Apresentação menor que a Data do Dia" },
        { 0, kHoje, kHoje, true, "" },
    };
    for (const Caso& c : casos) {
        R::Lancamento l;
        l.posicao = c.posicao;
        l.solicitacao = c.solicitacao;
        l.apresentacao = c.apresentacao;
        // The context holds varianteJ, supervisor, occupational and today, in that order. An
        // accepted entry gives an empty optional, turned into an empty text that equals the "" of
        // the table.
        const auto r = R::valida(l, { c.varianteJ, false, true, kHoje });
        EXPECT_EQ(r ? r->texto : QString(), QString::fromUtf8(c.recusa)) << c.posicao;
    }
    // The date-of-day checks spare the supervisor and non-occupational records.
    R::Lancamento l { 0, QDate(2024, 3, 1), QDate(2024, 3, 2), 0, {}, false };
    EXPECT_FALSE(R::valida(l, { true, true, true, kHoje }));
    EXPECT_FALSE(R::valida(l, { true, false, false, kHoje }));
}

TEST_F(ResultadoExamesTest, GravaSoALinhaDaChave)
{
    // The blank values text is stored as "." and the final true as "A", as the expected line
    // shows.
    R::Lancamento l { R::kExterno, QDate(2024, 3, 6), QDate(2024, 3, 8), 12, QStringLiteral("  "), true };
    // The key carries the old request date, 05/03, while the entry carries the new one, 06/03: the
    // write finds the row by the first and moves it to the second.
    R::grava(db(), chave(QDate(2024, 3, 5)), l);
    EXPECT_EQ(linhas(), (QStringList { "01/03 N 01/03 7 VALORES N", "06/03 E 08/03 12 . A" }));
    // Back to pending: the result and its date go, the rest is what was typed.
    l = { R::kPendente, QDate(2024, 3, 6), QDate(2024, 3, 8), 12, QStringLiteral("X"), false };
    // The row now has to be addressed by 06/03, since the previous write changed its key.
    R::grava(db(), chave(QDate(2024, 3, 6)), l);
    EXPECT_EQ(linhas(), (QStringList { "01/03 N 01/03 7 VALORES N", "06/03   12 X N" }));
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(ResultadoExamesTest, ChaveQueColideOuSumiuNaoGrava)
{
    const QStringList antes = linhas();
    // Moving the second row onto the first one's request date.
    R::Lancamento l { 0, QDate(2024, 3, 1), QDate(2024, 3, 8), 0, {}, false };
    // The row of 05/03 exists, but moving it to 01/03 would repeat the key of the first row, and
    // the database error reaches the caller.
    EXPECT_THROW(R::grava(db(), chave(QDate(2024, 3, 5)), l), zk::DbError);
    // No row has the date 09/03, and that is reported as a conflict instead of passing as an
    // update of nothing.
    EXPECT_THROW(R::grava(db(), chave(QDate(2024, 3, 9)), l), zk::ConflictError);
    EXPECT_EQ(linhas(), antes);
    // The failed writes must also leave no transaction open on the connection.
    EXPECT_FALSE(db().inTransaction());
}

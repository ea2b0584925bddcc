// The standard exams against a real database: what each list holds, an exam
// added once whatever the company, every entry of a code removed, and a
// failed change that leaves the list as it was.
#include "admin/ExamesPadrao.h"
#include "admin/ParametrosFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

// Each test starts with EXAMES_PADRAO and TIPO_EXAME empty and drives the ExamesPadrao functions
// on the fixture's own connection. Tests that need exams put them into TIPO_EXAME through exame();
// standard entries go in through inclui, or by a direct INSERT where a test needs a state inclui
// refuses to create. Results are compared as ordered code lists or as row counts read back with
// SQL.
class ExamesPadraoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        // The tests compare exact lists and count whole tables, so rows already in the database
        // would upset them.
        Sql::exec(db(), QStringLiteral("DELETE FROM EXAMES_PADRAO"));
        Sql::exec(db(), QStringLiteral("DELETE FROM TIPO_EXAME"));
    }
    // The servico value decides visibility: the lists are expected to leave out exams entered
    // under PCMSO.
    void exame(int empresa, const char* servico, const char* codigo, const char* descricao)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) "
                           "VALUES (:E, :S, :C, :D, '')"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("S"), QString::fromUtf8(servico) },
                { QStringLiteral("C"), QString::fromUtf8(codigo) },
                { QStringLiteral("D"), QString::fromUtf8(descricao) } });
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // content.
    QStringList codigos(const QList<ExamesPadrao::Exame>& l)
    {
        QStringList r;
        for (const auto& e : l)
            r << e.codigo;
        return r;
    }
    // Counts over all companies, so the same code entered by companies 1 and 2 gives 2.
    int entradas(const char* codigo)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM EXAMES_PADRAO WHERE CODIGO = :C"),
            { { QStringLiteral("C"), QString::fromUtf8(codigo) } })
            .toInt();
    }
};

} // namespace

TEST_F(ExamesPadraoTest, ListsHoldTheCompanysNonPcmsoExamsAndOneEntryPerStandardCode)
{
    exame(1, "EXAME", "HEM", "HEMOGRAMA");
    exame(1, "EXAME", "AUD", "AUDIOMETRIA");
    exame(1, "PCMSO", "CLI", "CLINICO");
    exame(2, "EXAME", "RX", "RAIO X");
    exame(2, "EXAME", "HEM", "HEMOGRAMA COMPLETO");
    auto& c = db();
    // HEM was inserted before AUD, and RX before HEM, so insertion order would fail both checks.
    EXPECT_EQ(codigos(ExamesPadrao::cadastrados(c, 1)), (QStringList { "AUD", "HEM" }));
    EXPECT_EQ(codigos(ExamesPadrao::cadastrados(c, 2)), (QStringList { "HEM", "RX" }));

    // HEM added by company 1 and, in older data, again by company 2: one
    // standard exam; a PCMSO exam never shows.
    Sql::exec(c, QStringLiteral("INSERT INTO EXAMES_PADRAO (ID_EMPRESA, CODIGO) VALUES (1, 'HEM')"));
    // Written directly because inclui answers JaLancado for a code that is already standard.
    Sql::exec(c, QStringLiteral("INSERT INTO EXAMES_PADRAO (ID_EMPRESA, CODIGO) VALUES (2, 'HEM')"));
    Sql::exec(c, QStringLiteral("INSERT INTO EXAMES_PADRAO (ID_EMPRESA, CODIGO) VALUES (1, 'CLI')"));
    EXPECT_EQ(ExamesPadrao::inclui(c, 1, QStringLiteral("AUD")), ExamesPadrao::Inclusao::Incluido);
    const auto padrao = ExamesPadrao::padrao(c);
    // HEM has two standard entries and two TIPO_EXAME rows; a plain join on the code would give it
    // four times instead of once.
    EXPECT_EQ(codigos(padrao), (QStringList { "AUD", "HEM" }));

    const auto lista = ExamesPadrao::cadastrados(c, 1);
    // The list is AUDIOMETRIA (0), HEMOGRAMA (1). Case is ignored and the text must start the
    // description: "HEMO" gives 1, but "GRAMA", found only inside it, gives -1. Empty text gives
    // the first row, and RAIO X belongs to company 2.
    struct Caso {
        const char* texto;
        int indice;
    } casos[] = { { "au", 0 }, { "HEMO", 1 }, { "", 0 }, { "RAIO", -1 }, { "GRAMA", -1 } };
    for (const Caso& k : casos)
        EXPECT_EQ(ExamesPadrao::procura(lista, QString::fromUtf8(k.texto)), k.indice) << k.texto;
}

TEST_F(ExamesPadraoTest, AnExamIsStandardOnceAndRemovingItRemovesEveryEntry)
{
    exame(1, "EXAME", "HEM", "HEMOGRAMA");
    auto& c = db();
    EXPECT_EQ(ExamesPadrao::inclui(c, 1, QStringLiteral("HEM")), ExamesPadrao::Inclusao::Incluido);
    // Already there, also when another company asks.
    EXPECT_EQ(ExamesPadrao::inclui(c, 1, QStringLiteral("HEM")), ExamesPadrao::Inclusao::JaLancado);
    EXPECT_EQ(ExamesPadrao::inclui(c, 2, QStringLiteral("HEM")), ExamesPadrao::Inclusao::JaLancado);
    EXPECT_EQ(entradas("HEM"), 1);
    // The refused request of company 2 left the entry with company 1.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT ID_EMPRESA FROM EXAMES_PADRAO")).toInt(), 1);

    Sql::exec(c, QStringLiteral("INSERT INTO EXAMES_PADRAO (ID_EMPRESA, CODIGO) VALUES (2, 'HEM')"));
    // No company is passed: the entries of both go, and the result is the number of rows removed.
    EXPECT_EQ(ExamesPadrao::elimina(c, QStringLiteral("HEM")), 2);
    EXPECT_EQ(entradas("HEM"), 0);
}

TEST_F(ExamesPadraoTest, AFailedChangeThrowsAndStoresNothing)
{
    auto& c = db();
    // A code longer than the column cannot be stored: the inclusion fails
    // as a whole.
    EXPECT_THROW(ExamesPadrao::inclui(c, 1, QStringLiteral("LONGO")), zk::Error);
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM EXAMES_PADRAO")).toInt(), 0);
    // The closed connection is what makes elimina fail; it comes last because the count above
    // still needs the connection open.
    c.close();
    EXPECT_THROW(ExamesPadrao::elimina(c, QStringLiteral("HEM")), zk::Error);
}

TEST_F(ExamesPadraoTest, TheAsoNumberRangesAreListedByDate)
{
    auto& c = db();
    // The later range is given first, so the list must put January's 1 to 100 ahead of March's 101
    // to 200.
    zktest::parametros::faixasAso(c, { { 1, QDate(2026, 3, 1), 101, 200 }, { 2, QDate(2026, 1, 1), 1, 100 } });
    const auto l = ExamesPadrao::listagemAso(c);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).inicial.toInt(), 1);
    EXPECT_EQ(l.at(1).final_.toInt(), 200);
    EXPECT_EQ(l.at(1).data.date(), QDate(2026, 3, 1));
}

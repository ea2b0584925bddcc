// The PCMSO adjustment against a copy of the delivered database: the next
// periodic date of each periodicity, the groups and records one client or
// every client reaches, the close-out of pending exams only, and the whole
// run rolled back on failure.

#include "EscopoFixture.h"

#include "pcmso/AjustePCMSO.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = AjustePCMSO;
namespace E = zktest::escopo;
using zk::data::Sql::value;

namespace {

// One line of the table below. A null esperado means that no next date is expected.
struct CasoData {
    const char* periodicidade;
    QDate exame;
    QDate nascimento;
    QDate esperado;
};

TEST(RetDtProxPeriodico, CadaPeriodicidadeELimitesDoMes)
{
    const QDate nasc(1990, 1, 1);
    // S, T, A and B add 6, 3, 12 and 24 months, and a day the target month lacks becomes its last
    // day: 31/05/2024 plus 6 months gives 30/11/2024, and 30/11/2023 plus 3 gives 29/02/2024. P
    // adds 24 months from age 18 to 45 and 12 months outside it, with the age taken on the exam
    // date: born 02/06/2006 and examined 01/06/2024 is still 17, so 2025, while a birth one day
    // earlier gives 2026. Unknown or empty codes and a null exam date give a null date.
    const CasoData casos[] = {
        { "S", QDate(2024, 5, 31), nasc, QDate(2024, 11, 30) },
        { "S", QDate(2023, 8, 31), nasc, QDate(2024, 2, 29) },
        { "S", QDate(2022, 8, 31), nasc, QDate(2023, 2, 28) },
        { "S", QDate(2024, 9, 15), nasc, QDate(2025, 3, 15) },
        { "T", QDate(2023, 11, 30), nasc, QDate(2024, 2, 29) },
        { "T", QDate(2024, 10, 31), nasc, QDate(2025, 1, 31) },
        { "A", QDate(2024, 2, 29), nasc, QDate(2025, 2, 28) },
        { "A", QDate(2024, 7, 10), nasc, QDate(2025, 7, 10) },
        { "B", QDate(2024, 7, 10), nasc, QDate(2026, 7, 10) },
        { "B", QDate(2024, 2, 29), nasc, QDate(2026, 2, 28) },
        // By age, completed on the exam date.
        { "P", QDate(2024, 6, 1), QDate(2006, 6, 2), QDate(2025, 6, 1) }, // 17
        { "P", QDate(2024, 6, 1), QDate(2006, 6, 1), QDate(2026, 6, 1) }, // 18
        { "P", QDate(2024, 6, 1), QDate(1978, 6, 2), QDate(2026, 6, 1) }, // 45
        { "P", QDate(2024, 6, 1), QDate(1978, 6, 1), QDate(2025, 6, 1) }, // 46
        { "X", QDate(2024, 6, 1), nasc, QDate() },
        { "", QDate(2024, 6, 1), nasc, QDate() },
        { "A", QDate(), nasc, QDate() },
    };
    for (const CasoData& k : casos)
        EXPECT_EQ(A::RetDtProxPeriodico(QString::fromLatin1(k.periodicidade), k.exame, k.nascimento), k.esperado)
            << k.periodicidade << ' ' << k.exame.toString(Qt::ISODate).toStdString();
}

// The helpers write and read rows directly, so the tests compare what the run left in the tables
// and not only the counts it returns.
class AjustePCMSOTest : public zktest::DbTest {
protected:
    QVariant retorno(int ficha)
    {
        return value(db(), QStringLiteral("SELECT DATA_RETORNO FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), ficha } });
    }
    // The value is trimmed so that padding in the column does not affect the comparison with a
    // single letter.
    QString periodicidade(int escopo)
    {
        return value(db(), QStringLiteral("SELECT PERIODICIDADE_EXAME_CLINICO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
            { { QStringLiteral("E"), escopo } })
            .toString()
            .trimmed();
    }
    // DATA_RETORNO starts at 01/01/2000, a date none of the runs would compute. A record that
    // still holds it afterwards was not reached.
    int ficha(int emp, int setor, int funcao, const QDate& exame, const char* tipo = "P", const char* situacao = "C")
    {
        return zktest::makeRecord(db(), emp,
            { { "ID_SETOR", setor }, { "ID_FUNCAO", funcao }, { "DATA_EXAME", exame.startOfDay() },
                { "TIPO_EXAME", QString::fromLatin1(tipo) }, { "SITUACAO", QString::fromLatin1(situacao) },
                { "DATA_RETORNO", QDate(2000, 1, 1).startOfDay() } });
    }
    // The request date is fixed at 05/03/2024, which is also the result date the close-out test
    // expects to find.
    void exameFicha(int f, const char* exame, const QVariant& resultado)
    {
        zk::data::Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                           "VALUES (:F, :X, '2024-03-05', :R)"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(exame) },
                { QStringLiteral("R"), resultado } });
    }
    QVariantList exameFicha(int f, const char* exame)
    {
        const auto r = zk::data::Sql::rows(db(),
            QStringLiteral("SELECT RESULTADO, DATA_RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND "
                           "ID_EXAME = :X"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(exame) } });
        // The row must exist, as at(0) is not guarded. A null and an empty RESULTADO both read as
        // an empty string, and a null DATA_RESULTADO reads as an invalid date.
        return { r.at(0).value(0).toString().trimmed(), r.at(0).value(1).toDate() };
    }
};

TEST_F(AjustePCMSOTest, UmClienteUsaSeuUltimoAnoEReprocessaTodasAsFichasDoSetorEFuncao)
{
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
    const int outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
    const int s = zktest::makeSector(db(), cli);
    const int f = zktest::makeFunction(db(), cli);
    // This function belongs to no group, so a record with it lies outside the run although its
    // client and sector match.
    const int fSemGrupo = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SEM GRUPO" } });
    const int sB = zktest::makeSector(db(), outro);
    const int fB = zktest::makeFunction(db(), outro);
    // The same sector and function have a group in 2023 and another in 2024. Only the one of the
    // client's last year may change; the third group belongs to another client.
    const int velho = E::grupo(db(), E::anoBase(db(), cli, 2023), s, QStringLiteral("ANTIGO"), { f });
    const int atual = E::grupo(db(), E::anoBase(db(), cli, 2024), s, QStringLiteral("ATUAL"), { f });
    const int deB = E::grupo(db(), E::anoBase(db(), outro, 2024), sB, QStringLiteral("B"), { fB });

    // The two birth dates fall on either side of the age rule of P. On 01/06/2024 this employee is
    // 17 and gets one year, while the other is 24 and gets two.
    const int moco = zktest::makeEmployee(db(), cli, { { "DATA_NASCIMENTO", QDate(2006, 6, 2).startOfDay() } });
    const int adulto = zktest::makeEmployee(db(), cli, { { "DATA_NASCIMENTO", QDate(2000, 1, 1).startOfDay() } });
    const int empB = zktest::makeEmployee(db(), outro);
    // Every type and situation, and a record of years ago.
    const int f1 = ficha(moco, s, f, QDate(2024, 6, 1), "A", "A");
    const int f2 = ficha(adulto, s, f, QDate(2024, 6, 1), "D", "C");
    // He was 19 on 10/02/2019, so his next date is 10/02/2021. The date is counted from the exam
    // and may therefore lie in the past.
    const int f3 = ficha(adulto, s, f, QDate(2019, 2, 10), "P", "I");
    const int fora = ficha(adulto, s, fSemGrupo, QDate(2024, 6, 1));
    const int deOutro = ficha(empB, sB, fB, QDate(2024, 6, 1));

    // The three values are the client, the new periodicity and whether pending exams are closed
    // out.
    const A::Resultado r = A::executa(db(), { cli, QStringLiteral("P"), false });

    EXPECT_EQ(r.grupos, 1);
    // Only f1, f2 and f3 count. Their type, situation and age do not matter; the link of sector
    // and function to the group does.
    EXPECT_EQ(r.fichas, 3);
    EXPECT_EQ(periodicidade(atual), u"P");
    EXPECT_EQ(periodicidade(velho), u"A");
    EXPECT_EQ(periodicidade(deB), u"A");
    EXPECT_EQ(retorno(f1).toDate(), QDate(2025, 6, 1)); // 17 on the exam date
    EXPECT_EQ(retorno(f2).toDate(), QDate(2026, 6, 1));
    EXPECT_EQ(retorno(f3).toDate(), QDate(2021, 2, 10));
    // These two still hold the initial date: one has a function without a group, the other belongs
    // to the other client.
    EXPECT_EQ(retorno(fora).toDate(), QDate(2000, 1, 1));
    EXPECT_EQ(retorno(deOutro).toDate(), QDate(2000, 1, 1));
}

TEST_F(AjustePCMSOTest, TodosAlcancaCadaClienteEAnoUmClienteSoOSeu)
{
    // "AAA" is first in name order: choosing it is one client, not every one.
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "AAA" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ZZZ" } });
    const int sA = zktest::makeSector(db(), a);
    const int fA = zktest::makeFunction(db(), a);
    const int sB = zktest::makeSector(db(), b);
    const int fB = zktest::makeFunction(db(), b);
    const int gA = E::grupo(db(), E::anoBase(db(), a, 2024), sA, QStringLiteral("A"), { fA });
    // This group has the same sector and function as gA, one year earlier, so the record rA is
    // reachable through both once all years are processed.
    const int gA23 = E::grupo(db(), E::anoBase(db(), a, 2023), sA, QStringLiteral("A"), { fA });
    const int gB = E::grupo(db(), E::anoBase(db(), b, 2022), sB, QStringLiteral("B"), { fB });
    const int rA = ficha(zktest::makeEmployee(db(), a), sA, fA, QDate(2024, 5, 31));
    const int rB = ficha(zktest::makeEmployee(db(), b), sB, fB, QDate(2024, 5, 31));

    // With one client chosen, only gA, the group of its last year, changes; gA23 belongs to the
    // same client and still stays at A.
    A::executa(db(), { a, QStringLiteral("S"), false });
    EXPECT_EQ(periodicidade(gA), u"S");
    EXPECT_EQ(periodicidade(gA23), u"A");
    EXPECT_EQ(periodicidade(gB), u"A");
    EXPECT_EQ(retorno(rA).toDate(), QDate(2024, 11, 30));
    EXPECT_EQ(retorno(rB).toDate(), QDate(2000, 1, 1));

    // A record linked in two groups of the run gets one result.
    const A::Resultado r = A::executa(db(), { 0, QStringLiteral("T"), false });
    // Client 0 stands for all clients, so the run may also reach groups already in the database
    // copy. Only a lower limit can be checked.
    EXPECT_GE(r.grupos, 3);
    for (int g : { gA, gA23, gB })
        EXPECT_EQ(periodicidade(g), u"T");
    // The date comes from the exam again: 31/05/2024 plus 3 months is 31/08/2024. Counting from
    // the return date of the previous run, 30/11/2024, would have ended in February 2025.
    EXPECT_EQ(retorno(rA).toDate(), QDate(2024, 8, 31));
    EXPECT_EQ(retorno(rB).toDate(), QDate(2024, 8, 31));
}

TEST_F(AjustePCMSOTest, BaixaSoExamesSemResultadoDoClienteEscolhido)
{
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    const int g = E::grupo(db(), E::anoBase(db(), cli, 2024), zktest::makeSector(db(), cli), QStringLiteral("G"),
        { zktest::makeFunction(db(), cli) });
    const int f = zktest::makeRecord(db(), zktest::makeEmployee(db(), cli));
    const int fOutro = zktest::makeRecord(db(), zktest::makeEmployee(db(), outro));
    // Exams 001 and 002 are the two forms of "no result", null and empty text. Both must count as
    // pending.
    exameFicha(f, "001", QVariant());
    exameFicha(f, "002", QStringLiteral(""));
    // These already have a result but no result date, so a close-out that touched them would show
    // in the date even for 003, which already holds "N".
    const char* feitos[] = { "003", "004", "005", "006", "007" };
    const char* resultados[] = { "N", "A", "D", "E", "T" };
    for (int i = 0; i < 5; ++i)
        exameFicha(f, feitos[i], QString::fromLatin1(resultados[i]));
    exameFicha(fOutro, "001", QVariant());

    // "Não processar" with the close-out: the groups keep their periodicity.
    const A::Resultado r = A::executa(db(), { cli, QString(), true });

    // Only 001 and 002 of the chosen client count; the other client's pending exam is left out.
    EXPECT_EQ(r.exames, 2);
    EXPECT_EQ(periodicidade(g), u"A");
    // A closed exam gets result "N" and, as its result date, the date it was requested, not the
    // day of the run.
    for (const char* x : { "001", "002" })
        EXPECT_EQ(exameFicha(f, x), (QVariantList { QStringLiteral("N"), QDate(2024, 3, 5) })) << x;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(exameFicha(f, feitos[i]), (QVariantList { QString::fromLatin1(resultados[i]), QDate() }));
    EXPECT_EQ(exameFicha(fOutro, "001"), (QVariantList { QString(), QDate() }));

    // Client 0 extends the close-out to all clients, and the exam left open by the first run is
    // now closed.
    A::executa(db(), { 0, QString(), true });
    EXPECT_EQ(exameFicha(fOutro, "001"), (QVariantList { QStringLiteral("N"), QDate(2024, 3, 5) }));
}

TEST_F(AjustePCMSOTest, FalhaDesfazORunInteiro)
{
    const int cli = zktest::makeClient(db());
    const int s = zktest::makeSector(db(), cli);
    const int fn = zktest::makeFunction(db(), cli);
    const int g = E::grupo(db(), E::anoBase(db(), cli, 2024), s, QStringLiteral("G"), { fn });
    const int f = ficha(zktest::makeEmployee(db(), cli), s, fn, QDate(2024, 5, 31));
    exameFicha(f, "001", QVariant());
    // Only updates of the exams table are made to fail, so the insert above still works and the
    // error arises in the close-out step.
    E::falhaEm(db(), "FICHA_MEDICA_EXAMES", "UPDATE");

    EXPECT_ANY_THROW(A::executa(db(), { cli, QStringLiteral("S"), true }));

    // Without the failure the group would hold S and the record 30/11/2024. Finding the old values
    // of group, record and exam shows that the whole run is one unit.
    EXPECT_EQ(periodicidade(g), u"A");
    EXPECT_EQ(retorno(f).toDate(), QDate(2000, 1, 1));
    EXPECT_EQ(exameFicha(f, "001"), (QVariantList { QString(), QDate() }));
}

} // namespace

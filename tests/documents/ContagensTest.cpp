// The client's head counts (totals, per sector) and the CIPA, SESMT and
// construction-site committee sizing, against the real database.
#include "documents/Contagens.h"
#include "documents/TabelaSESMT.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace K = Contagens;
namespace Sql = zk::data::Sql;

namespace {

// Wraps a plain date as a date and time at midnight, the form in which these tests bind birth
// dates.
QVariant dia(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// Besides db(), the base fixture supplies outraMesa(), which the tests use as a second desk
// working on the same data.
class ContagensDb : public zktest::DbTest { };

TEST_F(ContagensDb, TotalsLeaveTheDismissedOutCountOnlyFAsFemaleAndMinorsUpToTheBirthday)
{
    // A fixed day instead of the current date, so the two birth dates around the 18th birthday
    // give the same result whenever the test runs.
    const QDate hoje(2025, 6, 10);
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    // A null of string type, so the column receives NULL. The blank sex in the list below is a
    // separate case.
    const QVariant semSexo(QMetaType::fromType<QString>());
    struct Empregado {
        QVariant sexo;
        QDate nascimento;
        bool demitido;
    };
    const Empregado empregados[] = {
        { QStringLiteral("M"), QDate(1980, 1, 1), false }, { QStringLiteral("F"), QDate(1990, 1, 1), false },
        { semSexo, QDate(1990, 1, 1), false }, // in the total only
        { QStringLiteral(" "), QDate(1990, 1, 1), false }, // blank sex: in the total only
        { QStringLiteral("M"), QDate(2007, 6, 10), false }, // 18 today: still a minor
        { QStringLiteral("F"), QDate(2007, 6, 9), false }, // 18 yesterday: not a minor
        { QStringLiteral("F"), QDate(2010, 1, 1), true }, // dismissed: nowhere
    };
    for (const Empregado& e : empregados)
        zktest::makeEmployee(db(), cli,
            { { "SEXO", e.sexo }, { "DATA_NASCIMENTO", dia(e.nascimento) },
                { "DEMITIDO",
                    e.demitido ? QVariant(QStringLiteral("S")) : QVariant(QMetaType::fromType<QString>()) } });
    // An employee of another client. If the count were not limited to cli, the total would be 7
    // and the women 3.
    zktest::makeEmployee(db(), outro, { { "SEXO", "F" } });

    const K::Totais t = K::contaEmpregados(db(), cli, hoje);
    // Seven rows less the dismissed one give 6. Men and women add up to only 4, because the null
    // and the blank sex belong to neither, so the total cannot be derived from the two.
    EXPECT_EQ(t.total, 6);
    EXPECT_EQ(t.masculino, 2);
    EXPECT_EQ(t.feminino, 2);
    EXPECT_EQ(t.menores, 1);
}

TEST_F(ContagensDb, StoredTotalsAndTheManualFlagRoundTripAndRefuseAnotherDesk)
{
    const int cli = zktest::makeClient(db());
    // A client with no totals stored yet loads as zeros with the flag off, and still gives a
    // carregado to pass to the first store.
    K::TotaisGravados g = K::leTotais(db(), cli);
    EXPECT_EQ(g.totais.total, 0);
    EXPECT_FALSE(g.totais.manual);
    K::gravaTotais(db(), cli, K::Totais { 12, 7, 5, 1, true }, g.carregado);
    // Loading again after the store renews carregado, which must describe what is in the database
    // for a later store to be accepted.
    g = K::leTotais(db(), cli);
    EXPECT_EQ(g.totais.total, 12);
    EXPECT_EQ(g.totais.masculino, 7);
    EXPECT_EQ(g.totais.feminino, 5);
    EXPECT_EQ(g.totais.menores, 1);
    EXPECT_TRUE(g.totais.manual);

    auto mesa = outraMesa();
    // The second desk loads and stores in one go, so its own state is current and the store
    // passes. From here on, g.carregado is out of date.
    K::gravaTotais(*mesa, cli, K::Totais { 3, 3, 0, 0, false }, K::leTotais(*mesa, cli).carregado);
    EXPECT_THROW(K::gravaTotais(db(), cli, K::Totais { 20, 10, 10, 0, true }, g.carregado), zk::ConflictError);
    // The refused store left nothing behind: the total is the other desk's 3, not 20.
    EXPECT_EQ(K::leTotais(db(), cli).totais.total, 3);
}

TEST_F(ContagensDb, TheRecountStoresActiveSectorsZerosIncludedAndTheListShowsEverySector)
{
    const int cli = zktest::makeClient(db());
    const int a = zktest::makeSector(db(), cli, { { "DESCRICAO", "PRODUCAO" } });
    const int b = zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    const int inativo = zktest::makeSector(db(), cli, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
    zktest::makeEmployee(db(), cli, { { "CODIGO_SETOR", a } });
    zktest::makeEmployee(db(), cli, { { "CODIGO_SETOR", a } });
    zktest::makeEmployee(db(), cli, { { "CODIGO_SETOR", a }, { "DEMITIDO", "S" } });
    // Employed, but in a deactivated sector. Counting this one would make the recount's total 3
    // instead of 2.
    zktest::makeEmployee(db(), cli, { { "CODIGO_SETOR", inativo } });

    // Before any count: every sector with 0, by description.
    K::ListaSetores l = K::listaPorSetor(db(), cli);
    ASSERT_EQ(l.linhas.size(), 3);
    EXPECT_EQ(l.linhas[0].descricao, QStringLiteral("ALMOXARIFADO"));
    EXPECT_EQ(l.total, 0);

    l = K::recontaPorSetor(db(), cli);
    // The recount returns only the two active sectors, while the list before it had three.
    // Asserting the size protects the indexing that follows.
    ASSERT_EQ(l.linhas.size(), 2);
    EXPECT_EQ(l.linhas[0].idSetor, b);
    EXPECT_EQ(l.linhas[0].qtd, 0);
    EXPECT_EQ(l.linhas[1].idSetor, a);
    EXPECT_EQ(l.linhas[1].qtd, 2);
    EXPECT_EQ(l.total, 2);
    // Two rows for two active sectors, so the sector without employees is stored with its 0 and
    // not skipped.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTES_AJUSTE_QTD_SETORES WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), cli } })
                  .toInt(),
        2);

    // The rebuild shows the deactivated sector again with 0.
    l = K::listaPorSetor(db(), cli);
    ASSERT_EQ(l.linhas.size(), 3);
    EXPECT_EQ(l.linhas[1].descricao, QStringLiteral("ANTIGO"));
    EXPECT_EQ(l.linhas[1].qtd, 0);
    EXPECT_EQ(l.total, 2);

    // Typed counts are stored as listed; another desk's store since the
    // list was loaded is refused.
    for (K::QtdSetor& s : l.linhas)
        s.qtd = s.idSetor == inativo ? 4 : 1;
    // One for each active sector and 4 for the deactivated one: 1 + 4 + 1. The sum is taken from
    // the edited lines, before anything is stored.
    EXPECT_EQ(K::soma(l.linhas), 6);
    K::gravaPorSetor(db(), cli, l.linhas, l.gravadas);
    const K::ListaSetores depois = K::listaPorSetor(db(), cli);
    EXPECT_EQ(depois.total, 6);
    auto mesa = outraMesa();
    // The other desk stores the very figures already there. The next store, still holding the
    // older gravadas, is accepted, so a conflict depends on changed figures and not on a store
    // having happened.
    K::gravaPorSetor(*mesa, cli, depois.linhas, K::listaPorSetor(*mesa, cli).gravadas);
    K::ListaSetores minha = depois;
    minha.linhas[0].qtd = 9;
    K::gravaPorSetor(db(), cli, minha.linhas, depois.gravadas); // nothing changed meanwhile
    // ALMOXARIFADO now holds 9 while depois.gravadas still says 1, so this store is refused. The
    // total stays at 6 - 1 + 9 = 14.
    EXPECT_THROW(K::gravaPorSetor(*mesa, cli, depois.linhas, depois.gravadas), zk::ConflictError);
    EXPECT_EQ(K::listaPorSetor(db(), cli).total, 14);
}

TEST_F(ContagensDb, CipaMembersComeFromTheBandColumnOfTheGradeAndKind)
{
    // A small reference table: each band column holds its own position, so
    // the result names the column read.
    const QStringList colunas { "NR_EMP_0_A_19", "NR_EMP_20_A_29", "NR_EMP_30_A_50", "NR_EMP_51_A_80",
        "NR_EMP_81_A_100", "NR_EMP_101_A_120", "NR_EMP_121_A_140", "NR_EMP_141_A_300", "NR_EMP_301_A_500",
        "NR_EMP_501_A_1000", "NR_EMP_1001_A_2500", "NR_EMP_2501_A_5000", "NR_EMP_5001_A_10000", "ACIMA_DE_10000" };
    QStringList valores;
    for (int i = 0; i < colunas.size(); ++i)
        valores << QString::number(i + 1);
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CNAE_DIMENSIONAMENTO_CIPA_V2 (ITEM, GRAU_RISCO, EFETIVO_SUPLENTE, %1) "
                       "VALUES (1, '3', 'E', %2)")
            .arg(colunas.join(u','), valores.join(u',')));
    // The row of the other kind holds 100 in every column, a value outside 1 to 14, so reading the
    // wrong row cannot pass for a band position.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CNAE_DIMENSIONAMENTO_CIPA_V2 (ITEM, GRAU_RISCO, EFETIVO_SUPLENTE, %1) "
                       "VALUES (2, '3', 'S', %2)")
            .arg(colunas.join(u','), QStringList(colunas.size(), QStringLiteral("100")).join(u',')));
    // Headcount and expected column position, mostly at the edges of the bands: 19 still reads
    // column 1 and 20 reads column 2. A headcount of 0 falls in the first band, and 10001 in the
    // open last one.
    const std::pair<int, int> casos[] = { { 0, 1 }, { 19, 1 }, { 20, 2 }, { 29, 2 }, { 30, 3 }, { 50, 3 }, { 51, 4 },
        { 300, 8 }, { 301, 9 }, { 1000, 10 }, { 2500, 11 }, { 5000, 12 }, { 10000, 13 }, { 10001, 14 } };
    for (const auto& [qtd, esperado] : casos)
        EXPECT_EQ(K::totalCipeiros(db(), 3, QStringLiteral("E"), qtd), esperado) << qtd;
    EXPECT_EQ(K::totalCipeiros(db(), 3, QStringLiteral("S"), 25), 100);
    EXPECT_EQ(K::totalCipeiros(db(), 2, QStringLiteral("E"), 25), 0); // no row for the grade
}

TEST_F(ContagensDb, TheDeliveredCipaTableIsEmpty)
{
    // Also shows that the rows inserted by the test above do not carry over. With no rows at all,
    // even 100 employees give 0 and no error.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CNAE_DIMENSIONAMENTO_CIPA_V2")).toInt(), 0);
    EXPECT_EQ(K::totalCipeiros(db(), 1, QStringLiteral("E"), 100), 0);
}

// Needs no database fixture, since the table is worked out from the headcount and the grade alone.
TEST(Sesmt, TheTableAtItsBandBoundariesForTwoGrades)
{
    struct Caso {
        int total;
        int grau;
        SESMT::Dimensionamento esperado; // technicians, engineers, assistants, nurses, physicians
    };
    // The figures are text because the asterisks are part of the result: "1*" and "1" are
    // different answers and are compared as such.
    const auto d = [](const char* t, const char* e, const char* a, const char* n, const char* m) {
        return SESMT::Dimensionamento { QLatin1String(t), QLatin1String(e), QLatin1String(a), QLatin1String(n),
            QLatin1String(m) };
    };
    // Neighbouring rows pin where a band starts. Grade 4 gets its first technician at 50 and grade
    // 3 only at 101. Grades 0 and 5 lie outside the table and give zeros even with 3000 employees.
    const Caso casos[] = {
        { 49, 4, d("0", "0", "0", "0", "0") },
        { 50, 4, d("1", "0", "0", "0", "0") },
        { 100, 4, d("1", "0", "0", "0", "0") },
        { 100, 3, d("0", "0", "0", "0", "0") },
        { 101, 3, d("1", "0", "0", "0", "0") },
        { 101, 4, d("2", "1*", "0", "0", "1*") },
        { 1000, 3, d("3", "1*", "0", "0", "1*") },
        { 1001, 3, d("4", "1", "1", "0", "1") },
        { 3500, 4, d("8", "2", "2", "0", "2") },
        { 3501, 3, d("8", "2", "1", "1", "2") },
        { 5000, 4, d("10", "3", "1", "1", "3") },
        { 5001, 4, d("3**", "1**", "1**", "0", "1**") },
        { 100000, 3, d("3", "1", "1", "0", "1") },
        { 3000, 5, d("0", "0", "0", "0", "0") },
        { 3000, 0, d("0", "0", "0", "0", "0") },
    };
    for (const Caso& k : casos)
        EXPECT_EQ(SESMT::tabela(k.total, k.grau), k.esperado) << k.total << " grau " << k.grau;
}

TEST_F(ContagensDb, TheClientsSesmtFiguresReplaceTheTablesForEveryBand)
{
    // One figure filled in and one left empty, to show that each is replaced on its own and not as
    // a set.
    const int cli = zktest::makeClient(db(), { { "SESMT_QTD_MED_TRAB", "2" }, { "SESMT_QTD_TEC_SEG_TRAB", "" } });
    // One headcount below the first band, one in the middle and one above 5000. The client's 2
    // physicians hold in all three, even at 10 employees, where the size alone would call for
    // none.
    for (int total : { 10, 600, 6000 }) {
        const SESMT::Dimensionamento d = SESMT::dimensiona(db(), cli, total, 4);
        EXPECT_EQ(d.medicos, QStringLiteral("2")) << total;
        EXPECT_EQ(d.tecnicos, SESMT::tabela(total, 4).tecnicos) << total; // an empty figure keeps the table's
    }
}

TEST_F(ContagensDb, TheConstructionSiteCodeAtItsDurationAndHeadcountBoundaries)
{
    // Duration, headcount and expected code. Up to 180 the code is 2 whatever the headcount. From
    // 181 on the headcount decides: up to 50 gives 1, 51 to 70 gives 4, and 71 or more gives 3.
    const std::tuple<int, int, int> casos[]
        = { { 180, 200, 2 }, { 0, 10, 2 }, { 181, 50, 1 }, { 181, 51, 4 }, { 181, 70, 4 }, { 181, 71, 3 } };
    for (const auto& [duracao, total, esperado] : casos)
        EXPECT_EQ(K::cipaPCMAT(duracao, total), esperado) << duracao << " " << total;
    const int cli = zktest::makeClient(db(), { { "DURACAO_OBRA", 365 } });
    // This overload takes the duration from the client's record: 365 is past 180 and 60 lies
    // between 51 and 70, hence 4.
    EXPECT_EQ(K::cipaPCMAT(db(), cli, 60), 4);
}

} // namespace

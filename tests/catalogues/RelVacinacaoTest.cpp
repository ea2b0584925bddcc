// The vaccination report's data over a real database: the summary counts
// and percentages, the situation filter, the holding totals with each
// client's own base year, the six vaccine columns and the cancellation.
#include "catalogues/RelVacinacao.h"
#include "VacinasFixture.h"

#include "core/Aguarde.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace vacinasteste;
namespace RV = RelVacinacao;

namespace {

// Every situation is judged against this fixed day, so the doses below give the same codes
// whenever the tests run. A yearly dose of 2026-03-01 is up to date on it, one of 2024-05-01 is
// overdue.
const QDate kHoje(2026, 6, 1);

class RelVacinacaoTest : public zktest::DbTest {
protected:
    void TearDown() override
    {
        // The cancel flag belongs to the program, not to the fixture. CancellingStopsTheRun leaves
        // it set, and without this reset the next run of the report would start already cancelled.
        Geral::SetCancelaProcesso(false);
        zktest::DbTest::TearDown();
    }
    // Ten active employees and one dismissed. Vaccine A (two doses, 30 days
    // at most between them, no booster): two up to date, one incomplete, one
    // irregular, six without a dose. Vaccine B (one dose, yearly): two
    // overdue, three up to date, five without a dose.
    void dezEmpregados()
    {
        // The CNPJ goes in as bare digits, so the punctuation the summary test expects has to come
        // from the report.
        cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" }, { "CNPJ_CPF", "12345678000199" } });
        for (int i = 0; i < 10; ++i)
            emp.append(zktest::makeEmployee(db(), cli, { { "NOME", QStringLiteral("EMPREGADO %1").arg(i) } }));
        // He also gets an overdue dose of B further down. A report that let him in would show
        // totals of 11 and three overdue instead of 10 and two.
        const int demitido = zktest::makeEmployee(db(), cli, { { "NOME", "DEMITIDO" }, { "DEMITIDO", "S" } });
        a = vacina(db(), QStringLiteral("A HEPATITE B"), true, 1, 0);
        // The interval between doses is no argument of vacina(), so it is set afterwards. The 30
        // days are what separates employees 0 and 1 from employee 3.
        Sql::exec(db(), QStringLiteral("UPDATE VACINAS SET INTERVALO_DOSE02 = 30 WHERE ID_VACINA = :V"),
            { { QStringLiteral("V"), a } });
        b = vacina(db(), QStringLiteral("B GRIPE"), true, 0, 2);
        // Nobody is dosed with it and no group names it. The summary must still hold two vaccines,
        // not three.
        vacina(db(), QStringLiteral("INFORMATIVA"), false);
        // Their doses of A are 20 days apart, within the 30 allowed, which gives E.D. Their only
        // dose of B is more than two years old on kHoje, which gives V.C.
        for (int i : { 0, 1 }) {
            dose(db(), cli, emp[i], a, QDate(2025, 1, 1));
            dose(db(), cli, emp[i], a, QDate(2025, 1, 21));
            dose(db(), cli, emp[i], b, QDate(2024, 5, 1));
        }
        // One dose of the two leaves employee 2 incomplete, counted under C.T.
        dose(db(), cli, emp[2], a, QDate(2025, 1, 1));
        dose(db(), cli, emp[3], a, QDate(2025, 1, 1));
        // From 1 January to 1 March 2025 there are 59 days, beyond the limit of 30, so employee 3
        // has both doses and still comes out as C.I.
        dose(db(), cli, emp[3], a, QDate(2025, 3, 1));
        for (int i : { 2, 3, 4 })
            dose(db(), cli, emp[i], b, QDate(2026, 3, 1));
        dose(db(), cli, demitido, b, QDate(2024, 5, 1));
    }
    // Filled by dezEmpregados() alone. A test that builds its own clients leaves them at 0 and
    // empty and must not read them.
    int cli = 0, a = 0, b = 0;
    QList<int> emp;
};

// The result refers into d, so d has to outlive it. A vaccine without a summary fails the test but
// does not stop it.
const RV::Resumo& resumoDe(const RV::Dados& d, int idVacina)
{
    for (const auto& r : d.resumo)
        if (r.idVacina == idVacina)
            return r;
    // Static because a reference to it is returned; a plain local would be gone by the time the
    // caller reads it.
    static const RV::Resumo nenhum;
    ADD_FAILURE() << "no summary of vaccine " << idVacina;
    return nenhum;
}

TEST_F(RelVacinacaoTest, SummaryCountsEveryActiveEmployeeAndPercentagesComeFromTheCounts)
{
    dezEmpregados();
    RV::Filtro f;
    f.idCliente = cli;
    const auto d = RV::gera(db(), f, kHoje, true);
    ASSERT_FALSE(d.cancelado);
    ASSERT_EQ(d.resumo.size(), 2);
    const struct {
        int vacina;
        // Each row adds up to the ten active employees: 6 + 1 + 2 + 1 for A and 5 + 3 + 2 for B.
        std::array<int, 7> contagem; // by code: -, S.L., C.T., E.D., V.C., R.I., C.I.
    } casos[] = {
        { a, { 0, 6, 1, 2, 0, 0, 1 } },
        { b, { 0, 5, 0, 3, 2, 0, 0 } },
    };
    for (const auto& k : casos) {
        const auto& r = resumoDe(d, k.vacina);
        EXPECT_EQ(r.total, 10) << k.vacina;
        EXPECT_EQ(r.contagem, k.contagem) << k.vacina;
        // With ten employees each one is worth 10 percent, so the six counted under S.L. for A
        // must give 60.0. Code 0 is left out of the percentages checked.
        for (int s = 1; s <= 6; ++s)
            EXPECT_DOUBLE_EQ(r.percentual(s), k.contagem[size_t(s)] * 10.0) << k.vacina << " " << s;
    }
    // Zero is left blank in the summary.
    const auto& ra = resumoDe(d, a);
    EXPECT_EQ(RV::textoPercentual(ra.percentual(4)), QString());
    EXPECT_EQ(RV::textoContagem(ra.contagem[4]), QString());
    EXPECT_EQ(RV::textoPercentual(ra.percentual(1)), QStringLiteral("60.00"));
    // A summary that counted nobody must give 0.0 instead of dividing by its zero total.
    EXPECT_EQ(RV::Resumo {}.percentual(1), 0.0);

    // Every active employee has a line (each has a row for each controlled
    // vaccine), by name, with the client's formatted CNPJ.
    ASSERT_EQ(d.detalhe.size(), 10);
    EXPECT_EQ(d.detalhe[0].nome, QStringLiteral("EMPREGADO 0"));
    EXPECT_EQ(d.detalhe[0].cnpj, QStringLiteral("12.345.678/0001-99"));
    // The columns follow the descriptions, and the places after the last controlled vaccine stay
    // blank.
    EXPECT_EQ(
        d.colunas.mid(0, 3), (QStringList { QStringLiteral("A HEPATITE B"), QStringLiteral("B GRIPE"), QString() }));
    EXPECT_EQ(d.detalhe[0].vacinas[0], QStringLiteral("E.D."));
    EXPECT_EQ(d.detalhe[0].vacinas[1], QStringLiteral("V.C."));
    EXPECT_EQ(d.detalhe[3].vacinas[0], QStringLiteral("C.I."));
}

TEST_F(RelVacinacaoTest, SituationFilterListsOnlyThoseEmployeesAndColumnsButCountsEveryone)
{
    dezEmpregados();
    RV::Filtro f;
    f.idCliente = cli;
    // The filter's number is the same code that indexes contagem, where place 4 holds the overdue
    // ones.
    f.situacao = 4; // "Vencida (V.C.)"
    const auto d = RV::gera(db(), f, kHoje, true);
    ASSERT_EQ(d.detalhe.size(), 2);
    for (const auto& l : d.detalhe) {
        EXPECT_TRUE(l.idEmpregado == emp[0] || l.idEmpregado == emp[1]);
        EXPECT_EQ(l.vacinas[0], QString()); // A is up to date for them
        EXPECT_EQ(l.vacinas[1], QStringLiteral("V.C."));
    }
    // The filter narrows the lines only. Both vaccines still count ten, although two employees are
    // listed.
    EXPECT_EQ(resumoDe(d, a).total, 10);
    EXPECT_EQ(resumoDe(d, b).total, 10);
    EXPECT_EQ(RV::textoFiltro(4), QStringLiteral("Filtro por SITUAÇÃO: V.C."));
    EXPECT_EQ(RV::textoFiltro(0), QStringLiteral("Filtro por SITUAÇÃO: TODOS"));

    // Without the summary only the lines are made.
    f.resumo = false;
    EXPECT_TRUE(RV::gera(db(), f, kHoje, true).resumo.isEmpty());
}

TEST_F(RelVacinacaoTest, HoldingAddsItsClientsEachMatchedToItsOwnLastBaseYear)
{
    Sql::exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (77, 'GRUPO X')"));
    const int v = vacina(db(), QStringLiteral("HEPATITE B"), true);
    // Being informative, it stays out of the summary. It reaches the employees only through the
    // group, so the rows made for it show whether the group was found.
    const int doGrupo = vacina(db(), QStringLiteral("FEBRE AMARELA"), false);
    int n = 0;
    // Client 1's last year is 2026, client 2's is 2024: each one's group is
    // found in its own year.
    for (const auto& [qtd, ano] : { std::pair { 5, 2026 }, std::pair { 7, 2024 } }) {
        const int c = zktest::makeClient(
            db(), { { "ID_HOLDING", 77 }, { "RAZAO_SOCIAL", QStringLiteral("CLIENTE %1").arg(++n) } });
        const int setor = zktest::makeSector(db(), c);
        const int funcao = zktest::makeFunction(db(), c);
        anoBase(db(), c, ano);
        grupo(db(), c, setor, ano, { funcao }, { doGrupo });
        for (int i = 0; i < qtd; ++i)
            zktest::makeEmployee(db(), c, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
    }
    // An inactive client of the same holding, with one employee: counting it would make the total
    // 13, and no list rows may be written for it.
    const int inativo = zktest::makeClient(db(), { { "ID_HOLDING", 77 }, { "ATIVO", "N" } });
    zktest::makeEmployee(db(), inativo);

    RV::Filtro f;
    f.holding = true;
    f.idHolding = 77;
    f.descHolding = QStringLiteral("GRUPO X");
    const auto d = RV::gera(db(), f, kHoje, true);
    ASSERT_EQ(d.resumo.size(), 1);
    EXPECT_EQ(d.resumo[0].idVacina, v);
    EXPECT_EQ(d.resumo[0].total, 12);
    // Nobody has a dose, so all 5 + 7 employees fall under code 1, S.L.
    EXPECT_EQ(d.resumo[0].contagem[1], 12);
    EXPECT_EQ(d.detalhe.size(), 12);
    EXPECT_EQ(d.detalhe.first().razaoSocial, QStringLiteral("CLIENTE 1"));
    EXPECT_EQ(d.detalhe.last().razaoSocial, QStringLiteral("CLIENTE 2"));
    // The report itself writes these rows while it runs. Looking up both clients in 2026 would
    // miss the second one's group and leave 5 rows instead of 12.
    EXPECT_EQ(contagem(db(),
                  QStringLiteral("SELECT COUNT(*) FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_VACINA = :V "
                                 "AND TIPO_LANCAMENTO = 'FORMATAÇÃO'"),
                  { { QStringLiteral("V"), doGrupo } }),
        12);
    EXPECT_EQ(contagem(db(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), inativo } }),
        0);
}

TEST_F(RelVacinacaoTest, SevenVaccinesGiveSixColumnsAndSixSeries)
{
    const int c = zktest::makeClient(db());
    zktest::makeEmployee(db(), c);
    // Made out of order on purpose, so that the order A to F cannot come from the ids.
    for (const char* nome : { "G", "B", "F", "A", "E", "C", "D" })
        vacina(db(), QString::fromLatin1(nome), true);
    RV::Filtro f;
    f.idCliente = c;
    const auto d = RV::gera(db(), f, kHoje, true);
    EXPECT_EQ(d.colunas,
        (QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
            QStringLiteral("E"), QStringLiteral("F") }));
    EXPECT_EQ(d.resumo.size(), 7);
    // The summary keeps all seven vaccines; only the chart and the printed columns stop at six.
    EXPECT_EQ(d.grafico.size(), 6);
    // One chosen vaccine: one column.
    f.idVacina = d.resumo.last().idVacina;
    // G sorts last and had no column above. Chosen alone, it takes the first one.
    EXPECT_EQ(RV::colunasVacinas(db(), f.idVacina).first(), QStringLiteral("G"));
    EXPECT_EQ(RV::gera(db(), f, kHoje, true).resumo.size(), 1);
}

TEST_F(RelVacinacaoTest, CancellingStopsTheRun)
{
    dezEmpregados();
    RV::Filtro f;
    f.idCliente = cli;
    int chamadas = 0;
    // Progress calls without a line's text are not counted. The third call that has one asks for
    // the cancellation from inside the run, and a fourth would show that the flag was read too
    // late.
    const auto d = RV::gera(db(), f, kHoje, true, [&](const RV::Progresso& p) {
        if (!p.linha.isEmpty() && ++chamadas == 3)
            Geral::SetCancelaProcesso(true);
    });
    EXPECT_TRUE(d.cancelado);
    EXPECT_EQ(chamadas, 3);
    EXPECT_TRUE(d.resumo.isEmpty());
}

TEST(RelVacinacaoTextos, CnpjIsFormattedFromItsDigits)
{
    EXPECT_EQ(RV::formataCNPJ(QStringLiteral("12345678000199")), QStringLiteral("12.345.678/0001-99"));
    // Text that already has its punctuation comes back unchanged, so formatting twice does no
    // harm.
    EXPECT_EQ(RV::formataCNPJ(QStringLiteral("12.345.678/0001-99")), QStringLiteral("12.345.678/0001-99"));
    // With too few digits for the mask the text is returned as it was typed.
    EXPECT_EQ(RV::formataCNPJ(QStringLiteral("123")), QStringLiteral("123"));
}

} // namespace

// The per-record price override: stored in one transaction, negative
// values refused, and the prices of a run follow it.
#include "billing/ValoresAlterados.h"
#include "FaturamentoFixture.h"
#include "platform/common/Error.h"

using namespace Faturamento;

namespace {

// Stores price overrides for one walk-in record and reads them back through the billing functions.
// SetUp makes a record with a clinical value of 70 and two exams, and each test loads the prices,
// changes some and saves them with the snapshot from carregaFicha. The row count of AVULSO_VALORES
// then tells whether anything was written.
class ValoresAlteradosTest : public zktest::FaturamentoTest {
protected:
    void SetUp() override
    {
        FaturamentoTest::SetUp();
        parametro(QStringLiteral("CONSIDERAR_VLR_EXAME_FICHA_MED"), 1);
        emp = empregado(kAvulso);
        fic = ficha(emp, QStringLiteral("1"), em(10), { { "VALOR_EXAME_CLINICO", 70 } });
        exame(fic, "AUD");
        exame(fic, "HEM");
        // Filled last, since it carries the ids made just above.
        f = { 1, QStringLiteral("AVULSO"), kAvulso, emp, fic };
    }
    int contaValores()
    {
        return zk::data::Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM AVULSO_VALORES")).toInt();
    }
    int emp = 0, fic = 0;
    FichaPreco f;
};

TEST_F(ValoresAlteradosTest, StoresEveryRowAndTheClinicalValueAndTheRunBillsThem)
{
    std::vector<ValorExame> v = examesDaFicha(db(), f);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].descricao, QStringLiteral("AUDIOMETRIA"));
    EXPECT_EQ(v[0].valor, reais(40));
    EXPECT_EQ(valorClinicoDaFicha(db(), f), reais(70));
    // "&Grava" without changes still stores one row per exam.
    gravaValoresAlterados(db(), f, v, reais(70), carregaFicha(db(), f));
    EXPECT_EQ(contaValores(), 2);
    // Only the audiometry changes. The count below stays at 2, so a second save replaces the rows
    // of the first.
    v[0].valor = reais(12.34);
    gravaValoresAlterados(db(), f, v, reais(55), carregaFicha(db(), f));
    EXPECT_EQ(contaValores(), 2);
    EXPECT_EQ(examesDaFicha(db(), f)[0].valor, reais(12.34));

    const Resultado r = roda(opcoes());
    Moeda total;
    for (const LinhaFatura& l : linhasDa(r, fic))
        total += l.VALOR;
    // 55 clinical, 12.34 for the changed exam and 25 for the untouched one: 92.34 in all.
    EXPECT_EQ(total, reais(55 + 12.34 + 25));
}

TEST_F(ValoresAlteradosTest, NegativeValueRefusedAndAFailureStoresNothing)
{
    std::vector<ValorExame> v = examesDaFicha(db(), f);
    // The bad value sits in the second row, so a valid row stands before it.
    v[1].valor = reais(-0.01);
    try {
        gravaValoresAlterados(db(), f, v, reais(70), carregaFicha(db(), f));
        FAIL() << "a negative value was stored";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), Moeda::textoNegativo());
    }
    // Here the exams are valid and the clinical value alone is negative.
    EXPECT_THROW(
        gravaValoresAlterados(db(), f, examesDaFicha(db(), f), reais(-1), carregaFicha(db(), f)), zk::ValidationError);
    EXPECT_EQ(contaValores(), 0);

    // A row that cannot be stored (a code too long for its column) after
    // the first: nothing stays stored, the clinical value included.
    v = examesDaFicha(db(), f);
    v.push_back({ QStringLiteral("LONGO"), QStringLiteral("X"), reais(1) });
    EXPECT_THROW(gravaValoresAlterados(db(), f, v, reais(99), carregaFicha(db(), f)), zk::Error);
    EXPECT_EQ(contaValores(), 0);
    EXPECT_EQ(valorClinicoDaFicha(db(), f), reais(70));
}

TEST_F(ValoresAlteradosTest, AnotherDesksChangeOfTheRecordIsRefused)
{
    // The snapshot is taken before the other change, which makes it stale by the time of the save.
    const FichaCarregada carregada = carregaFicha(db(), f);
    sql(QStringLiteral("UPDATE FICHA_MEDICA SET VALOR_EXAME_CLINICO = 80 WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), fic } });
    // The exams are read afresh, so the old snapshot is what causes the refusal.
    EXPECT_THROW(gravaValoresAlterados(db(), f, examesDaFicha(db(), f), reais(60), carregada), zk::ConflictError);
    EXPECT_EQ(contaValores(), 0);
}

} // namespace

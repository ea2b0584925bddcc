// The exam statistics against a real database: the year placement of both
// kinds, the results that count, a clinical and a complementary exam of the
// same code kept apart, the difference and percentage, and the report as a
// golden dump.
#include "exam_reports/RelEstExames.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QMap>

#include <gtest/gtest.h>

namespace RE = RelEstExames;

namespace {

TEST(RelEstExamesAno, TheBaseYearMustBe2000OrLater)
{
    EXPECT_TRUE(RE::recusa(0));
    EXPECT_EQ(
        RE::recusa(1999).value_or(QString()), "Ano Base inexistente ou inválido. O Ano Base deve ser superior a 2000");
    EXPECT_FALSE(RE::recusa(2000));
}

class RelEstExamesTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A complementary exam whose code is also a clinical type's.
        zk::data::Sql::exec(db(),
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, OBS) VALUES (1, '1', 'RAIO X', '', "
            "'')");
        acme = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" } });
        const int inativa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "INATIVA" }, { "ATIVO", "N" } });
        rita = zktest::makeEmployee(db(), acme, { { "NOME", "RITA" } });
        const int ana = zktest::makeEmployee(db(), inativa, { { "NOME", "ANA" } });
        ficha(rita, "1", QDate(2025, 12, 31));
        const int jan = ficha(rita, "1", QDate(2026, 1, 1));
        ficha(rita, "0", QDate(2026, 3, 5));
        ficha(rita, "4", QDate(2025, 6, 1)); // only in the previous year
        const int inativo = ficha(ana, "1", QDate(2026, 2, 1)); // counted: clinical
        pedido(jan, QDate(2026, 1, 1), "N");
        pedido(jan, QDate(2026, 1, 2), {}); // pending
        pedido(jan, QDate(2026, 1, 3), "D"); // never counted
        pedido(jan, QDate(2026, 1, 4), "E"); // never counted
        // Requested in the base year on a record of the previous year.
        pedido(ficha(rita, "1", QDate(2025, 11, 20)), QDate(2026, 2, 1), "A");
        pedido(inativo, QDate(2026, 2, 1), "N"); // an inactive client's request
    }

    int ficha(int emp, const char* tipo, const QDate& data)
    {
        return zktest::makeRecord(db(), emp, { { "TIPO_EXAME", tipo }, { "DATA_EXAME", data.startOfDay() } });
    }
    void pedido(int f, const QDate& dia, const QVariant& resultado)
    {
        zk::data::Sql::exec(db(),
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, '1', :D, :R)",
            { { "F", f }, { "D", dia.startOfDay() }, { "R", resultado } });
    }

    QMap<QString, RE::Linha> conta(const RE::Filtro& f)
    {
        QMap<QString, RE::Linha> r;
        for (const RE::Linha& l : RE::conta(db(), 1, f).linhas)
            r.insert(l.tipo + l.codigo, l);
        return r;
    }

    int acme = 0, rita = 0;
};

TEST_F(RelEstExamesTest, EachExamIsCountedInItsKindMonthAndYear)
{
    RE::Filtro f;
    f.anoBase = 2026;
    const QMap<QString, RE::Linha> l = conta(f);
    ASSERT_EQ(l.keys(), (QStringList { "A0", "A1", "A4", "B1" }));
    const RE::Linha& periodico = l.value("A1");
    EXPECT_EQ(periodico.exame, "PERIÓDICO");
    EXPECT_EQ(periodico.mes1[0], 1); // 1 January of the base year
    EXPECT_EQ(periodico.mes1[1], 1); // an inactive client's record
    EXPECT_EQ(periodico.tot1, 2);
    EXPECT_EQ(periodico.mes2[11], 1); // 31 December of the year before
    EXPECT_EQ(periodico.mes2[10], 1);
    EXPECT_EQ(periodico.tot2, 2);
    // The complementary exam of the same code is a row of its own.
    const RE::Linha& raioX = l.value("B1");
    EXPECT_EQ(raioX.exame, "RAIO X");
    EXPECT_EQ(raioX.mes1[0], 2); // normal and pending; not "D" nor "E"
    EXPECT_EQ(raioX.mes2[10], 1); // by its record's date
    EXPECT_EQ(raioX.tot1 + raioX.tot2, 3);
    // Nothing in the base year: a negative difference and 100%.
    EXPECT_EQ(l.value("A4").tot1, 0);
    EXPECT_EQ(l.value("A4").diferenca(), -1);
    EXPECT_EQ(l.value("A4").porcento(), 100);
    EXPECT_EQ(periodico.porcento(), 100);
    EXPECT_EQ(l.value("A0").porcento(), 0);

    f.naoPendentes = true;
    EXPECT_EQ(conta(f).value("B1").mes1[0], 1);
}

// The exams of a kind in the database's Portuguese order: an accented
// description among its letter, not after "Z".
TEST_F(RelEstExamesTest, TheExamsOfAKindComeInPortugueseOrder)
{
    zk::data::Sql::exec(db(),
        "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, OBS) VALUES (1, '2', "
        "'ÁCIDO HIPÚRICO', '', '')");
    zk::data::Sql::exec(db(),
        "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, OBS) VALUES (1, '3', 'creatinina', "
        "'', '')");
    const int f = ficha(rita, "1", QDate(2026, 4, 1));
    for (const char* exame : { "2", "3" })
        zk::data::Sql::exec(db(),
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, :E, :D, 'N')",
            { { "F", f }, { "E", exame }, { "D", QDate(2026, 4, 1).startOfDay() } });
    RE::Filtro filtro;
    filtro.anoBase = 2026;
    QStringList complementares;
    for (const RE::Linha& l : RE::conta(db(), 1, filtro).linhas)
        if (l.tipo == "B")
            complementares << l.exame;
    EXPECT_EQ(complementares, (QStringList { "ÁCIDO HIPÚRICO", "creatinina", "RAIO X" }));
}

TEST_F(RelEstExamesTest, TheSelectionAndTheWalkInExclusion)
{
    RE::Filtro f;
    f.anoBase = 2026;
    f.selecao = RE::Selecao::Cliente;
    f.idCliente = acme;
    f.nomeCliente = "ACME";
    EXPECT_EQ(conta(f).value("A1").tot1, 1);
    f.excluirAvulso = true;
    f.nomeAvulso = "ACME";
    f.naoPendentes = true;
    EXPECT_TRUE(conta(f).isEmpty());
    EXPECT_EQ(RE::textoFiltro(f).toStdString(),
        "NÃO INCLUÍDOS os exames tipo \"ACME\" e NÃO INCLUIDOS os exames complementares pendentes.\r"
        "SELEÇÃO: (CLIENTE ESPECÍFICO) - ACME");
    f.naoPendentes = false;
    f.excluirAvulso = false;
    f.selecao = RE::Selecao::Todos;
    EXPECT_EQ(RE::textoFiltro(f).toStdString(), "\rSELEÇÃO: (TODOS)");
}

TEST_F(RelEstExamesTest, TheStatisticsReportMatchesItsReference)
{
    RE::Filtro f;
    f.anoBase = 2026;
    const QString dump
        = RE::relatorio(RE::conta(db(), 1, f), f, "CLINICA MODELO", QDateTime(QDate(2026, 2, 2), QTime(9, 30))).dump();
    EXPECT_TRUE(dump.contains("Total de Exames no Ano Base: 5"));
    zktest::confereReferencia("tests/exam_reports/golden", "RelEstExames", dump);
}

} // namespace

// The PCMSO audit against a real database: every finding of the scope
// against the last record, the filters, the client's own latest base year,
// the last record by date, the cell colours and the report as a golden dump.
#include "exam_reports/RelGerenciamento.h"

#include "pcmso/EscopoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QMap>

#include <gtest/gtest.h>

namespace RG = RelGerenciamento;
namespace E = zktest::escopo;

namespace {

// Runs the PCMSO audit over a seeded client and compares its findings, exam lists, filters, base
// year, cell colours and printed report with fixed expectations. SetUp builds a small cast with
// one employee per situation, and the fixture's tests share it, at most adding a second client of
// their own. empregado() and ficha() write the rows; audita() runs the audit and keys the result
// by name, so expectations read as alphabetical name lists. The base SetUp has to run first
// because the seeding needs its database. The colour test works on plain strings and stays outside
// the fixture.
class RelGerenciamentoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The types are stored under company 1, the same company id the audits below pass. The
        // descriptions matter because the expected exam lines print them beside the code.
        for (const auto& [codigo, descricao] : { std::pair { "901", "AUDIOMETRIA" }, std::pair { "902", "HEMOGRAMA" },
                 std::pair { "903", "GLICEMIA" }, std::pair { "904", "ESPIROMETRIA" } })
            zk::data::Sql::exec(db(),
                "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, OBS) VALUES (1, :C, :D, '', "
                "'')",
                { { "C", codigo }, { "D", descricao } });
        acme = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" } });
        setor = zktest::makeSector(db(), acme, { { "DESCRICAO", "PRODUCAO" } });
        f1 = zktest::makeFunction(db(), acme, { { "DESCRICAO", "OPERADOR" } });
        f2 = zktest::makeFunction(db(), acme, { { "DESCRICAO", "AUXILIAR" } });
        f3 = zktest::makeFunction(db(), acme, { { "DESCRICAO", "ANTIGA" } });
        // 2025 has a group for the old function only; 2026, the latest, for the other two.
        const auto ano2025 = E::anoBase(db(), acme, 2025);
        // f3 appears in no 2026 group, which is what leaves EVA without a scope.
        E::grupo(db(), ano2025, setor, "GRUPO 2025", { f3 });
        const auto ano2026 = E::anoBase(db(), acme, 2026);
        const int g1 = E::grupo(db(), ano2026, setor, "GRUPO 1", { f1 });
        E::exame(db(), g1, "901", "SSSSS", 0, 12);
        E::exame(db(), g1, "902", "SSSSS", 0, 12);
        // A group without exams differs from no group at all: f2 leads to FORMATAÇÃO SEM EXAMES,
        // f3 to SEM FORMATAÇÃO.
        E::grupo(db(), ano2026, setor, "SEM EXAMES", { f2 });

        // The altered 902 still gives LANÇAMENTO CORRETO: the finding depends on which exams are
        // on the record, not on their results.
        ficha(empregado("ANA", f1), QDate(2026, 3, 1), { { "901", "N" }, { "902", "A" } });
        empregado("BRUNO", f1);
        // Against the scope 901 and 902 this record lacks 902 and adds 903 and 904, so it yields
        // two findings at once. The null result of 904 is what prints as PENDENTE.
        ficha(empregado("CARLA", f1), QDate(2026, 3, 1), { { "901", "N" }, { "903", "N" }, { "904", {} } });
        ficha(empregado("DAVI", f2), QDate(2026, 3, 1), { { "901", "D" } });
        empregado("EVA", f3);
        ficha(empregado("FABIO", f1, "S"), QDate(2026, 3, 1), {});
        // GIL's latest record is his first one: the later by date, not by id.
        const int gil = empregado("GIL", f1);
        ficha(gil, QDate(2026, 6, 1), { { "901", "N" }, { "902", "N" } });
        // This record lacks 902, so taking the highest id would turn GIL's finding into LANÇAMENTO
        // NÃO ENCONTRADO.
        ficha(gil, QDate(2025, 1, 10), { { "901", "N" } });
    }

    int empregado(const char* nome, int funcao, const QVariant& demitido = {})
    {
        return zktest::makeEmployee(db(), acme,
            { { "NOME", nome }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao }, { "DEMITIDO", demitido } });
    }

    // Writes one record and its exams under the same date. A default QVariant as result is bound
    // as null, meaning an exam entered with no result yet.
    void ficha(int emp, const QDate& data, const QList<std::pair<const char*, QVariant>>& exames)
    {
        const int f = zktest::makeRecord(db(), emp, { { "DATA_EXAME", data.startOfDay() } });
        for (const auto& [codigo, resultado] : exames)
            zk::data::Sql::exec(db(),
                "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, :E, :D, "
                ":R)",
                { { "F", f }, { "E", codigo }, { "D", data.startOfDay() }, { "R", resultado } });
    }

    // Names must be unique within the audited client, since insert() replaces an earlier entry
    // with the same key. The order in which the audit returns employees is lost here.
    QMap<QString, RG::Empregado> audita(RG::Filtro filtro = RG::Filtro::Todos, bool faltando = false)
    {
        QMap<QString, RG::Empregado> r;
        for (const RG::Empregado& e : RG::audita(db(), 1, { acme, filtro, faltando }).empregados)
            r.insert(e.nome, e);
        return r;
    }

    int acme = 0, setor = 0, f1 = 0, f2 = 0, f3 = 0;
};

TEST_F(RelGerenciamentoTest, EachEmployeeGetsTheFindingOfHisScopeAgainstHisLastRecord)
{
    const QMap<QString, RG::Empregado> e = audita();
    const QMap<QString, QString> esperado {
        { "ANA", "LANÇAMENTO CORRETO" },
        { "BRUNO", "SEM FICHA MÉDICA" },
        { "CARLA", "LANÇAMENTO NÃO ENCONTRADO / LANÇADO A MAIS NA FICHA MÉDICA" },
        { "DAVI", "FORMATAÇÃO SEM EXAMES / LANÇADO A MAIS NA FICHA MÉDICA" },
        // A group of an older base year does not count.
        { "EVA", "SEM FORMATAÇÃO" },
        { "GIL", "LANÇAMENTO CORRETO" },
    };
    // Checked before the loop because value() returns an empty Empregado for an absent name, and
    // because the loop alone would not notice an extra employee.
    ASSERT_EQ(e.keys(), esperado.keys()); // FABIO is dismissed
    for (auto i = esperado.begin(); i != esperado.end(); ++i)
        EXPECT_EQ(e.value(i.key()).status, i.value()) << i.key().toStdString();
    EXPECT_TRUE(e.value("EVA").examesEscopo.isEmpty());
    // The missing 902 shows up in both lists, starred in the scope but unstarred in the record
    // list. In the record list the star marks the surplus exams instead.
    EXPECT_EQ(e.value("CARLA").examesEscopo,
        (QStringList { "901 => AUDIOMETRIA", "*   902 => HEMOGRAMA ( F A L T A N D O )" }));
    EXPECT_EQ(e.value("CARLA").examesFicha,
        (QStringList { "901 => AUDIOMETRIA  (NORMAL) ", "902 => HEMOGRAMA  (F A L T A N D O) ",
            "*   903 => GLICEMIA  (LANÇADO A MAIS) => (NORMAL)",
            "*   904 => ESPIROMETRIA  (LANÇADO A MAIS) => (PENDENTE)" }));
    EXPECT_EQ(
        e.value("ANA").examesFicha, (QStringList { "901 => AUDIOMETRIA  (NORMAL) ", "902 => HEMOGRAMA  (ALTERADO) " }));
    // Only the missing exams.
    const auto faltando = audita(RG::Filtro::Todos, true);
    // With the flag on, CARLA's normal 901 and her surplus 903 and 904 all drop out of the record
    // list, leaving just 902.
    EXPECT_EQ(faltando.value("CARLA").examesFicha, (QStringList { "902 => HEMOGRAMA  (F A L T A N D O) " }));
    EXPECT_TRUE(faltando.value("ANA").examesFicha.isEmpty());
}

TEST_F(RelGerenciamentoTest, AFilterKeepsTheEmployeesWhoseFindingHoldsIt)
{
    // Filters match one part of a combined finding, so CARLA comes under both NaoEncontrado and
    // AMais, and DAVI under two filters as well. EVA has no record either, but the missing group
    // decides her finding and SemFicha leaves her out.
    const std::pair<RG::Filtro, QStringList> casos[] = {
        { RG::Filtro::SemFormatacao, { "EVA" } },
        { RG::Filtro::SemFicha, { "BRUNO" } },
        { RG::Filtro::FormatacaoSemExames, { "DAVI" } },
        { RG::Filtro::NaoEncontrado, { "CARLA" } },
        { RG::Filtro::AMais, { "CARLA", "DAVI" } },
        { RG::Filtro::Correto, { "ANA", "GIL" } },
    };
    for (const auto& [filtro, nomes] : casos)
        EXPECT_EQ(audita(filtro).keys(), nomes) << RG::titulo(filtro).toStdString();
}

// Each client is audited in its own latest base year.
TEST_F(RelGerenciamentoTest, AnotherClientIsAuditedInItsOwnLatestBaseYear)
{
    const int beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
    const int s = zktest::makeSector(db(), beta);
    const int f = zktest::makeFunction(db(), beta);
    // ACME already has 2026. Were the latest year taken across clients, BETA would be audited in a
    // year where it has no group, and HUGO would come out as SEM FORMATAÇÃO.
    E::grupo(db(), E::anoBase(db(), beta, 2024), s, "BETA 2024", { f });
    zktest::makeEmployee(db(), beta, { { "NOME", "HUGO" }, { "CODIGO_SETOR", s }, { "CODIGO_FUNCAO", f } });
    const RG::Dados d = RG::audita(db(), 1, { beta, RG::Filtro::Todos, false });
    EXPECT_EQ(d.anoBase, 2024);
    ASSERT_EQ(d.empregados.size(), 1);
    EXPECT_EQ(d.empregados.at(0).status, "SEM FICHA MÉDICA");
    EXPECT_EQ(RG::audita(db(), 1, { acme, RG::Filtro::Todos, false }).anoBase, 2026);
}

TEST(RelGerenciamentoCores, TheSituationCellIsColouredByItsFinding)
{
    struct Caso {
        QString status;
        RG::Filtro filtro;
        QColor fundo, texto;
    };
    const Caso casos[] = {
        { "LANÇAMENTO NÃO ENCONTRADO / LANÇADO A MAIS NA FICHA MÉDICA", RG::Filtro::Todos, Qt::red, Qt::white },
        { "LANÇAMENTO NÃO ENCONTRADO", RG::Filtro::NaoEncontrado, Qt::red, Qt::white },
        { "LANÇAMENTO NÃO ENCONTRADO / LANÇADO A MAIS NA FICHA MÉDICA", RG::Filtro::AMais, Qt::white, Qt::black },
        { "SEM FORMATAÇÃO", RG::Filtro::Todos, Qt::white, Qt::red },
        { "LANÇAMENTO CORRETO", RG::Filtro::Todos, Qt::white, Qt::darkGreen },
        { "SEM FICHA MÉDICA", RG::Filtro::Todos, Qt::white, Qt::black },
    };
    for (const Caso& c : casos) {
        const RG::Cores k = RG::coresSituacao(c.status, c.filtro);
        EXPECT_EQ(k.fundo, c.fundo) << c.status.toStdString();
        EXPECT_EQ(k.texto, c.texto) << c.status.toStdString();
    }
}

TEST_F(RelGerenciamentoTest, TheAuditReportMatchesItsReference)
{
    const RG::Opcoes o { acme, RG::Filtro::Todos, false };
    // The issue time is passed in as a fixed value, so the dump does not change from one run to
    // the next.
    const QString dump
        = RG::relatorio(RG::audita(db(), 1, o), o, "CLINICA MODELO", QDateTime(QDate(2026, 2, 2), QTime(9, 30))).dump();
    // The six are ANA, BRUNO, CARLA, DAVI, EVA and GIL; the dismissed FABIO is not counted.
    EXPECT_TRUE(dump.contains("Total Registros: 6"));
    zktest::confereReferencia("tests/exam_reports/golden", "RelGerenciamento", dump);
}

} // namespace

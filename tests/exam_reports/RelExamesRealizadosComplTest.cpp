// The complementary exams requested: the result classes and the "Excluir"
// choices against a real database, the counters of each group and of each
// client equal to the summary table, and one layout as a golden dump.
#include "exam_reports/RelExamesRealizadosCompl.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace RC = RelExamesRealizadosCompl;

namespace {

// Seven requests for two clients, six of them in January, cover the result codes, and the tests
// vary little more than the filter. seleciona returns the rows with a summary per exam, contadas
// attaches group and client counters to the rows, total adds them up and relatorio prints them.
// The tests compare these levels with each other as well as with fixed numbers. Adding or changing
// a request in SetUp therefore shifts the expected rows, counters and totals of several tests.
class RelExamesComplTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Two ordinary exams and one whose service is "PCMSO"; the last is there to show that it
        // is missing from the list of exams but not from the selected rows.
        for (const auto& [codigo, descricao, servico] : { std::tuple { "901", "AUDIOMETRIA", "" },
                 std::tuple { "902", "HEMOGRAMA", "" }, std::tuple { "903", "PCMSO ANUAL", "PCMSO" } })
            zk::data::Sql::exec(db(),
                "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, OBS) VALUES (1, :C, :D, :S, "
                "'')",
                { { "C", codigo }, { "D", descricao }, { "S", servico } });
        acme = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" } });
        beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
        const int rita = zktest::makeEmployee(db(), acme, { { "NOME", "RITA" } });
        const int joao = zktest::makeEmployee(db(), beta, { { "NOME", "JOAO" } });
        const int fr = zktest::makeRecord(db(), rita);
        const int fj = zktest::makeRecord(db(), joao);
        // Requested in January, each result once; one outside the period.
        exame(fr, "901", "N", 5);
        // The codes become the texts expected below: N is NORMAL, A is ALTERADO, D is NÃO
        // REALIZADO and E is EXTERNO.
        exame(fr, "902", "A", 6);
        exame(fr, "903", "D", 7);
        exame(fj, "901", "E", 8);
        // A null result, requested on the last day of the period.
        exame(fj, "902", {}, 31);
        // "T" is also printed as PENDENTE, but it is a stored result, so the choices for pending
        // rows treat it differently from the null above.
        exame(fj, "903", "T", 20);
        exame(fj, "901", "N", 32);
    }

    // The day counts from 1 January, so 32 is 1 February. The result date is two days after the
    // request, and null when there is no result; "D" gets one too, which lets a test prove that it
    // is not shown.
    void exame(int ficha, const char* codigo, const QVariant& resultado, int dia)
    {
        const QDate marcacao = QDate(2026, 1, 1).addDays(dia - 1);
        zk::data::Sql::exec(db(),
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO, DATA_RESULTADO) "
            "VALUES (:F, :E, :M, :R, :D)",
            { { "F", ficha }, { "E", codigo }, { "M", marcacao.startOfDay() }, { "R", resultado },
                { "D", resultado.isNull() ? QVariant() : QVariant(marcacao.addDays(2).startOfDay()) } });
    }

    static RC::Filtro janeiro()
    {
        RC::Filtro f;
        f.inicial = QDate(2026, 1, 1);
        f.final_ = QDate(2026, 1, 31);
        return f;
    }

    // A multimap, because one employee has several rows and a plain map would keep only the last.
    QMultiMap<QString, QString> resultados(const RC::Filtro& f)
    {
        QMultiMap<QString, QString> r;
        for (const RC::Linha& l : RC::seleciona(db(), 1, f).linhas)
            r.insert(l.nomeEmp, l.descExame + " " + l.resultado);
        return r;
    }

    int acme = 0, beta = 0;
};

TEST_F(RelExamesComplTest, TheResultAndExclusionChoicesSelectTheirRows)
{
    using R = RC::Resultado;
    struct Caso {
        const char* nome;
        R resultado;
        QSet<R> excluir;
        QStringList esperadas;
    };
    // resultado keeps a single class and excluir removes classes. In both, "Pendente" means the
    // row without a result: choosing it gives HEMOGRAMA alone, and excluding it still leaves the
    // PCMSO ANUAL row, stored as "T".
    const Caso casos[] = {
        { "todos", R::Todos, {},
            { "AUDIOMETRIA NORMAL", "HEMOGRAMA ALTERADO", "PCMSO ANUAL NÃO REALIZADO", "AUDIOMETRIA EXTERNO",
                "HEMOGRAMA PENDENTE", "PCMSO ANUAL PENDENTE" } },
        // Excluding "Normal" keeps the rows without a result.
        { "exclui normal", R::Todos, { R::Normal },
            { "HEMOGRAMA ALTERADO", "PCMSO ANUAL NÃO REALIZADO", "AUDIOMETRIA EXTERNO", "HEMOGRAMA PENDENTE",
                "PCMSO ANUAL PENDENTE" } },
        { "exclui pendente: só os sem resultado", R::Todos, { R::Pendente },
            { "AUDIOMETRIA NORMAL", "HEMOGRAMA ALTERADO", "PCMSO ANUAL NÃO REALIZADO", "AUDIOMETRIA EXTERNO",
                "PCMSO ANUAL PENDENTE" } },
        { "pendente", R::Pendente, {}, { "HEMOGRAMA PENDENTE" } },
        { "não realizado", R::NaoRealizado, {}, { "PCMSO ANUAL NÃO REALIZADO" } },
        { "externo", R::Externo, {}, { "AUDIOMETRIA EXTERNO" } },
    };
    for (const Caso& c : casos) {
        RC::Filtro f = janeiro();
        f.resultado = c.resultado;
        f.excluir = c.excluir;
        QStringList obtidas = resultados(f).values();
        QStringList esperadas = c.esperadas;
        // The multimap hands out its values by employee, not in the order of the table, so both
        // lists are sorted before they are compared.
        obtidas.sort();
        esperadas.sort();
        EXPECT_EQ(obtidas, esperadas) << c.nome;
    }
}

TEST_F(RelExamesComplTest, ARowShowsItsPresentationDateOnlyWhenPerformedOrExternal)
{
    RC::Filtro f = janeiro();
    f.idCliente = acme;
    QMap<QString, RC::Linha> por;
    for (const RC::Linha& l : RC::seleciona(db(), 1, f).linhas)
        por.insert(l.descExame, l);
    // ACME has one request per exam, so the description is a unique key for its three rows.
    ASSERT_EQ(por.size(), 3);
    // Requested on the 5th with the result two days later, on the 7th.
    EXPECT_EQ(por.value("AUDIOMETRIA").dataRealizacao, QDate(2026, 1, 7));
    EXPECT_EQ(por.value("AUDIOMETRIA").dataMarcacao, QDate(2026, 1, 5));
    // This row has 9 January stored as its result date, but an exam not performed shows no date.
    EXPECT_FALSE(por.value("PCMSO ANUAL").dataRealizacao.isValid());
    // A "PCMSO" service is not on the list, but it is listed under "Todos".
    bool temPcmso = false;
    for (const auto& [codigo, descricao] : RC::exames(db(), 1))
        temPcmso = temPcmso || codigo == u"903";
    EXPECT_FALSE(temPcmso);
}

// Every group's counters and the client's are those of its rows, and the
// report's totals equal the sums of the summary table.
TEST_F(RelExamesComplTest, TheCountersOfEveryLevelEqualTheSummary)
{
    const RC::Dados d = RC::seleciona(db(), 1, janeiro());
    ASSERT_EQ(d.linhas.size(), 6);
    RC::Contagem soma;
    for (const RC::Sumario& s : d.sumario) {
        soma.solicitados += s.contagem.solicitados;
        soma.realizados += s.contagem.realizados;
        soma.pendentes += s.contagem.pendentes;
        soma.dispensados += s.contagem.dispensados;
    }
    // In the order requested, performed, pending, not performed. N and A are performed, D is not
    // performed, and the other three are pending, including the external exam.
    EXPECT_EQ(soma, (RC::Contagem { 6, 2, 3, 1 }));
    EXPECT_EQ(RC::total(d.linhas), soma);
    ASSERT_EQ(d.sumario.size(), 3);
    EXPECT_EQ(d.sumario.at(0).descExame, "AUDIOMETRIA");
    // Of the two AUDIOMETRIA requests the normal one counts as performed and the external one as
    // pending.
    EXPECT_EQ(d.sumario.at(0).contagem, (RC::Contagem { 2, 1, 1, 0 }));

    // Not grouped by client, by exam: each exam's group counters are its summary row.
    RC::Filtro f = janeiro();
    f.agrupar = RC::Agrupar::Exame;
    f.naoAgruparCliente = true;
    // Each row carries the final counters of its whole group, not a running count, so all rows of
    // one exam must equal the same summary row.
    for (const RC::LinhaContada& lc : RC::contadas(d.linhas, f)) {
        for (const RC::Sumario& s : d.sumario) {
            if (s.descExame == lc.linha.descExame) {
                EXPECT_EQ(lc.grupo, s.contagem) << s.descExame.toStdString();
            }
        }
    }
    // By client: the inner counters restart for each client.
    f.naoAgruparCliente = false;
    QMap<QString, RC::Contagem> clientes;
    // A later row of the same client replaces the earlier one, so the comparison uses the counters
    // of the client's last row.
    for (const RC::LinhaContada& lc : RC::contadas(d.linhas, f))
        clientes.insert(lc.linha.nomeCliente, lc.cliente);
    EXPECT_EQ(clientes.value("ACME"), (RC::Contagem { 3, 2, 0, 1 }));
    // BETA's three results, external, null and "T", all count as pending.
    EXPECT_EQ(clientes.value("BETA"), (RC::Contagem { 3, 0, 3, 0 }));
    const QString dump = RC::relatorio(d, f, "CLINICA").dump();
    // The printed labels repeat the numbers checked above, for one client and for the whole
    // report.
    for (const char* s : { "Solicitados por Cliente:   3", "Pendentes por Cliente:   3", "Total Solicitados:   6",
             "Total Realizados:   2", "Total Pendentes:   3", "Total Não Realiz.: 1", "TOTAIS" })
        EXPECT_TRUE(dump.contains(QString::fromUtf8(s))) << s;
}

TEST_F(RelExamesComplTest, TheLayoutBySectorMatchesItsReference)
{
    RC::Filtro f = janeiro();
    f.agrupar = RC::Agrupar::Setor;
    const RC::Dados d = RC::seleciona(db(), 1, f);
    // A fixed issue time keeps the dump equal to its reference on every run.
    const QString dump = RC::relatorio(d, f, "CLINICA MODELO", QDateTime(QDate(2026, 2, 2), QTime(9, 30))).dump();
    zktest::confereReferencia("tests/exam_reports/golden", "RelExamesComplSetor", dump);
}

} // namespace

// The clinical exams performed: the selection's filters against a real
// database (each record marked by its HORA_EXAME), the texts of a row, the
// totals that the summary prints and one layout as a golden dump.
#include "exam_reports/RelExamesRealizados.h"

#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

namespace RR = RelExamesRealizados;

namespace {

// Six records named r1 to r6 are spread over three clients that differ in their eSocial flags and
// in being active. marcas reduces a selection to the set of those names, so a filter case only
// states which records must survive. Other tests read the row texts and the totals per exam and
// per sector, or pass the selected data on to relatorio and look at the dump. SetUp is shared by
// all of them: a record added there changes the expected sets and totals.
class RelExamesRealizadosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // All three clients generate events; BETA does not send them and INATIVA is not active.
        // That is what separates the "GERE" and "ENVIE" cases.
        acme = cliente("ACME", 1, 1, "S");
        beta = cliente("BETA", 1, 0, "S");
        inativo = cliente("INATIVA", 1, 1, "N");
        setorAcme = zktest::makeSector(db(), acme, { { "DESCRICAO", "PRODUCAO" } });
        const int funcao = zktest::makeFunction(db(), acme, { { "DESCRICAO", "OPERADOR" } });
        const int rita = zktest::makeEmployee(
            db(), acme, { { "NOME", "RITA" }, { "CODIGO_SETOR", setorAcme }, { "CODIGO_FUNCAO", funcao } });
        const int joao = zktest::makeEmployee(db(), beta, { { "NOME", "JOAO" } });
        const int ana = zktest::makeEmployee(db(), inativo, { { "NOME", "ANA" } });
        // Only r1 and r2 have a sector and a function, so they alone answer to the sector filter.
        ficha(rita, "r1", "1", "A", QDate(2026, 1, 10), setorAcme, funcao);
        ficha(rita, "r2", "6", "I", QDate(2026, 1, 11), setorAcme, funcao);
        // A situation that is set but is neither "A" nor "I".
        ficha(joao, "r3", "P", "X", QDate(2026, 1, 12));
        // No type and no situation, on the last day of the period; it checks how nulls pass
        // through the filters.
        ficha(rita, "r4", {}, {}, QDate(2026, 1, 31));
        // One day after the period, so r5 is in no expected set.
        ficha(rita, "r5", "1", "A", QDate(2026, 2, 1));
        // The client is inactive, yet r6 belongs to the plain selection; the eSocial filters are
        // what drop it.
        ficha(ana, "r6", "0", "A", QDate(2026, 1, 5));
    }

    int cliente(const char* nome, int gera, int envia, const char* ativo)
    {
        return zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", nome }, { "CNPJ_CPF", "12345678000195" }, { "GERAR_EVENTOS_DO_ESOCIAL", gera },
                { "ESOCIAL_ENVIAR_AO_GOVERNO", envia }, { "ATIVO", ativo } });
    }

    // The mark is stored in HORA_EXAME because that field comes back unchanged in the row. Sector
    // and function are null unless given.
    void ficha(int empregado, const char* marca, const QVariant& tipo, const QVariant& situacao, const QDate& data,
        const QVariant& setor = {}, const QVariant& funcao = {})
    {
        zktest::makeRecord(db(), empregado,
            { { "HORA_EXAME", marca }, { "TIPO_EXAME", tipo }, { "SITUACAO", situacao },
                { "DATA_EXAME", data.startOfDay() }, { "ID_SETOR", setor }, { "ID_FUNCAO", funcao } });
    }

    static RR::Filtro janeiro()
    {
        RR::Filtro f;
        f.inicial = QDate(2026, 1, 1);
        f.final_ = QDate(2026, 1, 31);
        return f;
    }

    // A set has no order, so the cases say only which records come, not in which sequence.
    QSet<QString> marcas(const RR::Filtro& f)
    {
        QSet<QString> r;
        for (const RR::Linha& l : RR::seleciona(db(), f).linhas)
            r.insert(l.horaExame);
        return r;
    }

    int acme = 0, beta = 0, inativo = 0, setorAcme = 0;
};

TEST_F(RelExamesRealizadosTest, TheFiltersSelectExactlyTheirRecords)
{
    // ajusta changes a fresh January filter, so no case inherits the settings of the one before.
    struct Caso {
        const char* nome;
        std::function<void(RR::Filtro&)> ajusta;
        QSet<QString> esperadas;
    };
    // With "ENVIE", r3 goes because BETA does not send and r6 because its client is inactive;
    // "GERE" alone loses only r6. Ticking both gives the same as "ENVIE", since the two conditions
    // add up.
    const Caso casos[] = {
        { "todos, fim do período incluído", [](RR::Filtro&) {}, { "r1", "r2", "r3", "r4", "r6" } },
        { "um dia", [](RR::Filtro& f) { f.inicial = f.final_; }, { "r4" } },
        // A record without a type is none of the ignored types.
        { "ignora esporádicos", [](RR::Filtro& f) { f.ignorados = { "6" }; }, { "r1", "r3", "r4", "r6" } },
        { "ignora os seis não clínicos, não APR",
            [](RR::Filtro& f) {
                // Of these types only "6" occurs in the data, on r2. The "P" of r3 is not among
                // them, and the null type of r4 matches none.
                f.ignorados = { "5", "6", "7", "8", "9", "A" };
            },
            { "r1", "r3", "r4", "r6" } },
        { "ignora APR", [](RR::Filtro& f) { f.ignorados = { "P" }; }, { "r1", "r2", "r4", "r6" } },
        { "GERE: só clientes ativos", [](RR::Filtro& f) { f.geraeSocial = true; }, { "r1", "r2", "r3", "r4" } },
        { "ENVIE", [](RR::Filtro& f) { f.enviaeSocial = true; }, { "r1", "r2", "r4" } },
        { "GERE e ENVIE", [](RR::Filtro& f) { f.geraeSocial = f.enviaeSocial = true; }, { "r1", "r2", "r4" } },
        { "aptos", [](RR::Filtro& f) { f.situacao = RR::Situacao::Aptos; }, { "r1", "r6" } },
        { "inaptos", [](RR::Filtro& f) { f.situacao = RR::Situacao::Inaptos; }, { "r2" } },
        // Set and neither "A" nor "I": the record without a situation is not waiting.
        { "aguardando resultado", [](RR::Filtro& f) { f.situacao = RR::Situacao::Aguardando; }, { "r3" } },
        { "cliente", [this](RR::Filtro& f) { f.idCliente = beta; }, { "r3" } },
        { "setor", [this](RR::Filtro& f) { f.idSetor = setorAcme; }, { "r1", "r2" } },
        { "tipo", [](RR::Filtro& f) { f.tipoExame = "1"; }, { "r1" } },
    };
    for (const Caso& c : casos) {
        RR::Filtro f = janeiro();
        c.ajusta(f);
        EXPECT_EQ(marcas(f), c.esperadas) << c.nome;
    }
}

TEST_F(RelExamesRealizadosTest, ARowCarriesTheTextsOfItsRecord)
{
    RR::Filtro f = janeiro();
    f.idCliente = acme;
    QHash<QString, RR::Linha> por;
    for (const RR::Linha& l : RR::seleciona(db(), f).linhas)
        por.insert(l.horaExame, l);
    // r1, r2 and r4: r5 is ACME's too, but falls outside January.
    ASSERT_EQ(por.size(), 3);
    // value returns a copy, and binding it to a const reference keeps that copy alive until the
    // end of the test.
    const RR::Linha& r1 = por.value("r1");
    EXPECT_EQ(r1.nomeCliente, "ACME");
    EXPECT_EQ(r1.cnpj, "12.345.678/0001-95");
    EXPECT_EQ(r1.nomeEmp, "RITA");
    EXPECT_EQ(r1.descSetor, "PRODUCAO");
    EXPECT_EQ(r1.descFuncao, "OPERADOR");
    EXPECT_EQ(r1.descExame, "PERIÓDICO");
    EXPECT_EQ(r1.situacao, "APTO");
    EXPECT_EQ(por.value("r2").situacao, "INAPTO");
    // No type: no text; no situation: waiting.
    EXPECT_EQ(por.value("r4").descExame, "");
    // The text and the filter differ here: r4 prints as waiting, although the filter for waiting
    // records selects only r3.
    EXPECT_EQ(por.value("r4").situacao, "AGUARDANDO RESULTADO");
}

TEST_F(RelExamesRealizadosTest, TheSummaryTotalsAddUpToTheListing)
{
    const RR::Dados d = RR::seleciona(db(), janeiro());
    ASSERT_EQ(d.linhas.size(), 5);
    // Each record must be counted once in either summary, also when it has no exam type or no
    // sector; otherwise the sum would fall short of the five rows.
    for (const QList<RR::Total>& t : { d.porExame, d.porSetor }) {
        int soma = 0;
        for (const RR::Total& x : t)
            soma += x.total;
        EXPECT_EQ(soma, d.linhas.size());
    }
    // Ordered by client and then by exam text, so ACME's record without a type, with its empty
    // text, comes first.
    const QList<RR::Total> esperado { { "ACME", "", 1 }, { "ACME", "ESPORÁDICOS", 1 }, { "ACME", "PERIÓDICO", 1 },
        { "BETA", "ANÁLISE PRELIMINAR DE RISCOS", 1 }, { "INATIVA", "ADMISSIONAL", 1 } };
    ASSERT_EQ(d.porExame.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(d.porExame.at(i).cliente, esperado.at(i).cliente) << i;
        EXPECT_EQ(d.porExame.at(i).chave, esperado.at(i).chave) << i;
        EXPECT_EQ(d.porExame.at(i).total, esperado.at(i).total) << i;
    }
}

// The summary page of the client layouts by exam and by sector follows the
// tick; the other layouts always print theirs.
TEST_F(RelExamesRealizadosTest, TheSummaryPageFollowsTheTickOnlyWhereItShould)
{
    // The data are selected once; from here on only the filter given to the report changes.
    const RR::Dados d = RR::seleciona(db(), janeiro());
    struct Caso {
        RR::Agrupar agrupar;
        bool naoAgrupar;
        bool sumarioSemTique;
    };
    // With the tick off, the summary disappears only when the grouping is by exam or sector and
    // the clients are kept apart. The same two groupings without clients still print it.
    const Caso casos[] = { { RR::Agrupar::Exame, false, false }, { RR::Agrupar::Setor, false, false },
        { RR::Agrupar::Empregado, false, true }, { RR::Agrupar::Analitico, false, true },
        { RR::Agrupar::Exame, true, true }, { RR::Agrupar::Setor, true, true } };
    for (const Caso& c : casos) {
        RR::Filtro f = janeiro();
        f.agrupar = c.agrupar;
        f.naoAgruparCliente = c.naoAgrupar;
        f.sumario = false;
        const QString dump = RR::relatorio(d, f, "CLINICA").dump();
        EXPECT_EQ(dump.contains("S U M Á R I O"), c.sumarioSemTique) << int(c.agrupar) << c.naoAgrupar;
        // The closing total of five is printed in every layout, whatever the tick; only its label
        // differs in the analytical one.
        EXPECT_TRUE(dump.contains(c.agrupar == RR::Agrupar::Analitico ? "Total de Registros:   5" : "Total Geral:   5"))
            << int(c.agrupar);
    }
}

TEST_F(RelExamesRealizadosTest, TheLayoutByEmployeeMatchesItsReference)
{
    // The grouping is left at its default, which is by employee, as the text of an untouched
    // filter shows in the last test.
    RR::Filtro f = janeiro();
    f.nomeCliente = "ACME";
    const RR::Dados d = RR::seleciona(db(), f);
    const QString dump
        = RR::relatorio(d, f, "CLINICA MODELO-RUA A-CENTRO-CIDADE-SP-1133", QDateTime(QDate(2026, 2, 2), QTime(9, 30)))
              .dump();
    zktest::confereReferencia("tests/exam_reports/golden", "RelExamesRealizadosEmpregado", dump);
}

// A plain TEST, without the fixture: these texts depend on the filter alone and need no database.
TEST(RelExamesRealizadosTextos, TheFilterLineNamesEveryChoice)
{
    RR::Filtro f;
    f.inicial = QDate(2026, 1, 1);
    f.final_ = QDate(2026, 1, 31);
    EXPECT_EQ(RR::periodo(f), "PERÍODO DE 01/01/2026 A 31/01/2026");
    // The choices are separated by a carriage return and ten blanks, without a line feed.
    const QString sep = "\r" + QString(10, ' ');
    EXPECT_EQ(RR::nomeFiltro(f),
        "Filtro: <Empresa: Todos>" + sep + "<Setor: Todos>" + sep + "<Profissional: Todos>" + sep + "<Atendente: Todos>"
            + sep + "<Exame: Todos>" + sep + "<Situação: Todos>" + sep + "<Agrupado por Empregado>");
    f.idCliente = 3;
    f.nomeCliente = "ACME";
    f.tipoExame = "1";
    // The line prints this text, not the code in tipoExame, so the caller has to fill in both; the
    // client's key and name work the same way.
    f.textoExame = "PERIÓDICO";
    f.situacao = RR::Situacao::Aguardando;
    f.agrupar = RR::Agrupar::Analitico;
    const QString t = RR::nomeFiltro(f);
    for (const char* s :
        { "<Empresa: ACME>", "<Exame: PERIÓDICO>", "<Situação: Aguardando Resultado>", "<Agrupado por Analítico>" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

} // namespace

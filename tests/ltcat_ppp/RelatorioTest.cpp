// The LTCAT report as it prints: a function's page group with its risk
// table and composed conclusion (golden dump), the optional bands chained
// only when filled, the summary's observations and legal basis for mixed
// grades (each once), the pages the options show, the delivery protocol,
// and every name the code handles present in the templates.
#include "AgentesLtcat.h"
#include "ltcat_ppp/AssistenteLtcat.h"
#include "ltcat_ppp/Ltcat.h"
#include "ltcat_ppp/RelatorioLtcat.h"
#include "platform/data/RowCheck.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Template.h"
#include "printing/ClinicaTeste.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace A = AssistenteLtcat;
namespace L = RelatorioLtcat;

namespace {

// Tests first add functions with funcao(), which stores them and notes their sector and function
// in pares. entrada() then builds the report input from pares, so a function added after the dump
// would not appear in it, and one stored without its pair is left out.
class RelatorioDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines after it already use db().
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db(),
            { { "RAZAO_SOCIAL", "METALÚRGICA MODELO LTDA" }, { "CNPJ_CPF", "12345678000195" },
                { "ENDERECO", "RUA DAS FORJAS, 10" }, { "BAIRRO", "CENTRO" } });
        ltcat = Ltcat::incluiLtcat(db(), cliente, 2024);
    }
    // A function of its own sector with the given answers and agents.
    void funcao(const char* nome, const QVariantMap& valores, const QList<Ltcat::Risco>& riscos = {})
    {
        // Each call makes a new sector as well as a new function. Several calls in one test
        // therefore give separate sectors that share the name PRODUÇÃO.
        const Ltcat::ChaveFuncao k { cliente, ltcat, zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUÇÃO" } }),
            zktest::makeFunction(db(), cliente, { { "DESCRICAO", nome } }) };
        // The row must exist before gravaFuncao, which is handed that row and the saved risk and
        // annex lists as they stand right after this insert.
        Ltcat::insereFuncao(db(), k);
        Ltcat::gravaFuncao(db(), k, valores, zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa()), riscos,
            std::nullopt, Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
        pares.append({ k.idSetor, k.idFuncao, true });
    }
    // The agent is registered in the database here, but the risk itself is only a value: it
    // reaches the LTCAT when passed to funcao(). It starts as continuous, and a test sets any
    // other flag on the returned copy.
    Ltcat::Risco risco(const char* letra, const char* descricao)
    {
        Ltcat::Risco r;
        r.risco = QString::fromLatin1(letra);
        r.idAgente = zktest::agenteLtcat(db(), 1, letra, descricao);
        r.continuo = true;
        return r;
    }
    // The functions and the findings are loaded from the same pares, so both describe the same
    // set. The options choose the pages; the date and the responsible professional are fixed to
    // keep the golden dumps stable.
    L::Entrada entrada(unsigned opcoes)
    {
        L::Entrada e;
        e.idEmpresa = 1;
        e.idCliente = cliente;
        e.idLtcat = ltcat;
        e.opcoes = opcoes;
        e.dataRealizacao = QDate(2024, 3, 5);
        e.nomeCliente = QStringLiteral("METALÚRGICA MODELO LTDA");
        e.responsavel = { 7, QStringLiteral("JOÃO PERITO"), QStringLiteral("E"), QStringLiteral("5544"), {} };
        e.funcoes = A::funcoes(db(), cliente, ltcat, pares);
        e.laudos = A::laudos(db(), cliente, ltcat, pares);
        return e;
    }
    QString dump(unsigned opcoes) { return L::geral(db(), entrada(opcoes)).dump(); }
    int cliente = 0, ltcat = 0;
    QList<A::Par> pares;
};

TEST_F(RelatorioDb, AFunctionsPageGroupPrintsItsSectionsRisksAndConclusion)
{
    // The risk is marked unhealthy before it is saved, to go with the grade and conclusion answers
    // given below.
    Ltcat::Risco ruido = risco("F", "RUÍDO");
    ruido.insalubridade = true;
    funcao("SOLDADOR",
        { { QStringLiteral("GRAU_INSALUBRIDADE"), 2 }, { QStringLiteral("CONCLUSAO_DIREITO"), 1 },
            { QStringLiteral("CONCLUSAO_EXPOSTO"), 1 }, { QStringLiteral("OBS"), QStringLiteral("Usar protetor.") },
            { QStringLiteral("JORNADA_TRABALHO"), QStringLiteral("44 horas semanais") } },
        { ruido });
    zktest::confereReferencia("tests/ltcat_ppp/golden", "LtcatFuncao", dump(A::Formatacao));
}

TEST_F(RelatorioDb, OptionalBandsPrintOnlyWhenFilled)
{
    // One optional text is filled and the other holds only spaces. The spaces must count as empty,
    // so the observations heading may not appear.
    funcao("PINTOR",
        { { QStringLiteral("INFORM_COMPLEM"), QStringLiteral("Exposição a benzeno por 25 anos.") },
            { QStringLiteral("OBS"), QStringLiteral("   ") } });
    const QString d = dump(A::Formatacao);
    EXPECT_TRUE(d.contains(QStringLiteral("Exposição a benzeno por 25 anos."))) << d.toStdString();
    EXPECT_FALSE(d.contains(QStringLiteral("12 - OBSERVAÇÕES")));
    EXPECT_TRUE(d.contains(QStringLiteral("Data da realização: 5 de março de 2024")));
    // No agent and no EPI: the absence rows and headings.
    EXPECT_EQ(d.count(QStringLiteral("A-U-S-Ê-N-C-I-A")), 4 + 2);
    // The heading contains the absence word itself, so it is one of the six occurrences counted
    // just above.
    EXPECT_TRUE(d.contains(QStringLiteral("5 - EPI(s) => A-U-S-Ê-N-C-I-A  D-E  E-P-I")));
}

// The function's activities are a text blob: item 3 prints them as the
// operator typed them in the function's registry.
TEST_F(RelatorioDb, TheWorkersActivitiesPrintInItem3)
{
    // The function is built by hand here because funcao() has no way to pass the activities text,
    // which lives in the function's own registry. The pair must then be added to pares by hand
    // too.
    const int setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "SOLDAGEM" } });
    const Ltcat::ChaveFuncao k { cliente, ltcat, setor,
        zktest::makeFunction(db(), cliente,
            { { "DESCRICAO", "SOLDADOR" },
                { "ATIVIDADES_DESENVOLVIDAS", "Solda peças metálicas com solda elétrica." } }) };
    Ltcat::insereFuncao(db(), k);
    pares.append({ k.idSetor, k.idFuncao, true });
    const QString d = dump(A::Formatacao);
    const qsizetype secao = d.indexOf(QStringLiteral("3 - DESCRIÇÃO DAS ATIVIDADES DO TRABALHADOR"));
    // The search must stop here if the heading is missing: indexOf would take the -1 as a start
    // position counted from the end, and the checks below would mean nothing.
    ASSERT_GE(secao, 0) << d.toStdString();
    const qsizetype texto = d.indexOf(QStringLiteral("Solda peças metálicas com solda elétrica."), secao);
    EXPECT_GT(texto, secao) << d.toStdString();
    // The text has to lie between the headings of items 3 and 4. If the next heading were missing,
    // indexOf would give -1 and this comparison would fail as well.
    EXPECT_LT(texto, d.indexOf(QStringLiteral("4 - ANÁLISE QUALITATIVA"), secao));
}

TEST_F(RelatorioDb, TheSummaryStatesEachGradeAndBasisOnce)
{
    // Texts in uma must occur exactly once, which catches both a missing line and one repeated for
    // each function. Texts in nenhuma must not occur at all.
    struct Caso {
        const char* nome;
        QList<int> graus;
        bool periculosidade;
        QStringList uma; // each once
        QStringList nenhuma;
    };
    // In the first case, grades 2, 4 and 2 must give one 10% line and one 40% line, although two
    // functions share grade 2. No function has the grade in between, so 20% may not appear. In the
    // second case grade 1 brings no percentage at all, only the three absence statements.
    const QList<Caso> casos {
        { "graus mínimo e máximo, duas vezes o mínimo", { 2, 4, 2 }, true,
            { QStringLiteral("Percentual a ser aplicado sobre o salário mínimo vigente: 10%."),
                QStringLiteral("Percentual a ser aplicado sobre o salário mínimo vigente: 40%."),
                QStringLiteral("- Insalubridade de grau mínimo, percentual de 10%"),
                QStringLiteral("- Insalubridade de grau máximo, percentual de 40%"),
                QStringLiteral("Percentual a ser aplicado sobre o salário base do funcionário: 30%.") },
            { QStringLiteral("20%"), QStringLiteral("AUSÊNCIA") } },
        { "nenhum grau nem direito", { 1 }, false,
            { QStringLiteral("AUSÊNCIA DE INSALUBRIDADE (Ver Portaria nº 3.214/78)."),
                QStringLiteral("AUSÊNCIA DE PERICULOSIDADE (Ver Portaria nº 3.214/78 e Portaria nº 3.393/87)."),
                QStringLiteral("AUSÊNCIA DE APOSENTADORIA ESPECIAL (Ver Decreto nº 3.048/99).") },
            { QStringLiteral("<INSALUBRIDADE>"), QStringLiteral("Percentual") } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The functions of the previous case stay in the database, but the report takes only those
        // listed in pares, so emptying the list is enough to start afresh.
        pares.clear();
        int i = 0;
        for (int g : c.graus)
            funcao(QByteArray("FUNCAO ").append(QByteArray::number(++i)).constData(),
                { { QStringLiteral("GRAU_INSALUBRIDADE"), g },
                    { QStringLiteral("GRAU_PERICULOSIDADE"), c.periculosidade && i == 1 ? 1 : 2 } });
        const QString d = dump(A::Resumo);
        for (const QString& s : c.uma)
            EXPECT_EQ(d.count(s), 1) << s.toStdString() << "\n" << d.toStdString();
        for (const QString& s : c.nenhuma)
            EXPECT_FALSE(d.contains(s)) << s.toStdString();
        // The word must be there in both cases, whether danger pay is due or not.
        EXPECT_EQ(d.contains(QStringLiteral("Periculosidade")), true);
        // Only the summary was asked for, so the page that identifies the company must stay out.
        EXPECT_FALSE(d.contains(QStringLiteral("1 - IDENTIFICAÇÃO DA EMPRESA")));
    }
}

// The special-agreement column, header and cell, prints only when some
// function is under one: otherwise an empty framed box hangs at the end of
// every summary row.
TEST_F(RelatorioDb, TheAgreementColumnPrintsOnlyWithAnAgreement)
{
    struct Caso {
        const char* nome;
        QVariantMap valores;
        bool coluna;
    };
    // The first case saves no answers, so the agreement fields keep what the insert gave them. The
    // second sets the flag, the percentage and the legal basis together.
    const QList<Caso> casos {
        { "sem acordo", {}, false },
        { "com acordo",
            { { QStringLiteral("ACORDO_ESPECIAL"), 1 }, { QStringLiteral("ACORDO_PORCENTAGEM"), 20 },
                { QStringLiteral("ACORDO_NOME_FUNDAMENTO"), QStringLiteral("CONVENÇÃO COLETIVA 2024") } },
            true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pares.clear();
        funcao("SOLDADOR", c.valores);
        const QString d = dump(A::Resumo);
        // The dump writes an object as its name followed by a bracket. The space before and the
        // bracket after keep mAcordo from matching mAcordoPorcento, so header and cell are checked
        // apart.
        EXPECT_EQ(d.contains(QStringLiteral(" mAcordo [")), c.coluna) << d.toStdString();
        EXPECT_EQ(d.contains(QStringLiteral(" mAcordoPorcento [")), c.coluna) << d.toStdString();
    }
}

TEST_F(RelatorioDb, TheProtocolNamesTheClinicAndTheClient)
{
    funcao("SOLDADOR", {});
    // The clinic is registered before the protocol is built, since its name and address are to be
    // printed there beside the client's.
    zktest::impressao::cadastraClinica(db(),
        { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLÍNICA SAÚDE OCUPACIONAL") },
            { QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181") },
            { QStringLiteral("ENDERECO"), QStringLiteral("AV. BRASIL, 100") },
            { QStringLiteral("BAIRRO"), QStringLiteral("JARDIM") } });
    zktest::confereReferencia("tests/ltcat_ppp/golden", "ProtocoloLtcat", L::protocolo(db(), entrada(0)).dump());
}

TEST_F(RelatorioDb, APersonsDocumentPrintsInTheCpfMask)
{
    // Eleven digits mark a person, where the companies in these tests have fourteen. The stored
    // 12345678901 must come out as 123.456.789-01.
    const int pessoa = zktest::makeClient(db(), { { "CNPJ_CPF", "12345678901" } });
    L::Entrada e;
    e.idCliente = pessoa;
    EXPECT_EQ(L::variaveisGerais(db(), e).value(QStringLiteral("CNPJ")).toString(), QStringLiteral("123.456.789-01"));
}

TEST(RelatorioLtcat, EveryNameTheCodeHandlesIsInTheTemplates)
{
    zk::report::Template g = L::modelo(QStringLiteral("frxGeral"));
    // Expectations inside the loops let one run report every missing name instead of stopping at
    // the first.
    for (const char* p : { "Page9", "Page1", "Page7", "Page14", "Page2", "Page20", "Page25" })
        EXPECT_NE(g.page(QString::fromLatin1(p)), nullptr) << p;
    const QStringList objetos = g.objectNames();
    for (const char* o : { "pLogotipo", "pLogotipoCliente", "pLogotipo1", "pLogotipoCliente2", "mRisco", "mAgente",
             "mRiscoConcl", "mAgenteConcl", "pContinuo", "pIntermitente", "pEventual", "pContinuoConcl",
             "pIntermitenteConcl", "pEventualConcl", "mAcordo", "mAcordoPorcento", "mObsResumo" })
        EXPECT_TRUE(objetos.contains(QString::fromLatin1(o))) << o;
    const QStringList bandas = g.bandNames();
    for (const char* b :
        { "FilhaConclusao", "FilhaInfComplAposEspecial", "FilhaRiscosConclusao", "FilhaObs", "FilhaDataRealizacao" })
        EXPECT_TRUE(bandas.contains(QString::fromLatin1(b))) << b;
    // The protocol is a separate template with its own pLogotipo, so finding that name in the main
    // one does not cover it.
    EXPECT_TRUE(L::modelo(QStringLiteral("frxProtocoloLTCAT")).objectNames().contains(QStringLiteral("pLogotipo")));
}

} // namespace

namespace {

// Fixed captions (no data item, no stretch) broken into more lines than
// their box holds: the lines below print over the next band. A single line a
// little taller than its box only eats into the padding.
void legendasQueTransbordam(const zk::report::BandDef& b, const QString& onde, QStringList& falhas)
{
    namespace R = zk::report;
    // Captions with a bracket hold data whose length is unknown here, and stretching boxes grow
    // with their text, so neither can be measured in advance. Hidden and blank ones print nothing.
    for (const R::ObjectDef& o : b.objects) {
        if (o.kind != R::ObjectKind::Text || o.stretch || !o.visible || o.text.contains(QLatin1Char('['))
            || o.text.trimmed().isEmpty())
            continue;
        // The text is broken at the width left after the gap on both sides, using the same font
        // and wrap setting as the object.
        const int linhas = R::breakLines(o.text, o.font, o.rect.width() - 2 * R::kGapX, o.wordWrap).size();
        const double altura = linhas * R::lineSpacing(o.font) + 2 * R::kGapY;
        // A quarter of a line is tolerated. With a line spacing of 12 and a vertical gap of 1, two
        // lines need 26: a box of 22 is reported because 26 exceeds 25, while one of 24 passes
        // because its limit is 27.
        if (linhas > 1 && altura > o.rect.height() + R::lineSpacing(o.font) / 4)
            falhas << QStringLiteral("%1 %2 \"%3\": %4 linha(s), %5 > %6")
                          .arg(onde, o.name, o.text, QString::number(linhas), QString::number(altura),
                              QString::number(o.rect.height()));
    }
    // Headers are bands with captions of their own, so the check calls itself on them. The
    // location passed down is unchanged and names the page and the outer band.
    if (b.header)
        legendasQueTransbordam(*b.header, onde, falhas);
    for (const R::GroupDef& g : b.groups)
        legendasQueTransbordam(g.header, onde, falhas);
}

TEST(RelatorioLtcat, EveryFixedCaptionFitsItsBox)
{
    const zk::report::Template g = L::modelo(QStringLiteral("frxGeral"));
    QStringList falhas;
    for (const zk::report::PageDef& p : g.pages)
        for (const zk::report::BandDef& b : p.bands)
            legendasQueTransbordam(b, p.name + QLatin1Char('/') + b.name, falhas);
    // The failures are gathered first and shown together, one per line, with the measured and
    // available heights.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

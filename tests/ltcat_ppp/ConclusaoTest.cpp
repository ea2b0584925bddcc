// What the LTCAT report composes: the conclusion text by the function's
// answers, the summary cells, observations and legal-basis lines for mixed
// grades (each once) or none, and the risk rows of a function with their
// absence rows, accident agents named alike printed once, and the risks
// under the conclusion.
#include "AgentesLtcat.h"
#include "ltcat_ppp/ConclusaoLtcat.h"
#include "ltcat_ppp/Ltcat.h"
#include "platform/data/RowCheck.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace C = ConclusaoLtcat;

namespace {

// Opening and closing words of the legal basis. The closing is kept apart because the text right
// after it depends on the answers: two line breaks without a right to insalubrity, one space with
// it.
const QString kInicioBase = QStringLiteral("De acordo com a Norma Regulamentadora NR15 e seus anexos");
const QString kFimBase = QStringLiteral("respeitada a prevalência do maior rigor, para esses casos.");

// Answers with nothing but the function's name set. The other fields keep their defaults, so a
// test changes just the answers it is about.
C::Respostas respostas()
{
    C::Respostas r;
    r.descricao = QStringLiteral("SOLDADOR");
    return r;
}

TEST(ConclusaoLtcat, WithoutAnyAnswerTheTextSaysNoExposureNoRightAndNoRetirement)
{
    const QString t = C::texto(respostas());
    EXPECT_TRUE(t.startsWith(kInicioBase));
    // Checking the end of the legal basis together with the next sentence pins the line breaks
    // between them as well as the words.
    EXPECT_TRUE(t.contains(kFimBase
        + QStringLiteral("\r\rObservamos que as atividades desenvolvidas pelo SOLDADOR:\r\r"
                         "NÃO FICA EXPOSTA de forma contínua a riscos físicos")));
    EXPECT_TRUE(t.contains(QStringLiteral("NÃO TEM direito ao adicional de INSALUBRIDADE. \r\r")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("a função de SOLDADOR, NÃO FICA EXPOSTA aos riscos constantes do(s) anexo(s), "
                                  "NÃO CARACTERIZANDO os fatores que justificam o adicional de "
                                  "PERICULOSIDADE na proporção de 30% sobre o salário do colaborador. \r\r")));
    // endsWith makes the retirement sentence the last one: without the right, no list of annex
    // items follows it.
    EXPECT_TRUE(t.endsWith(QStringLiteral("NÃO POSSUI direito a APOSENTADORIA ESPECIAL, conforme Decreto 3.048 Anexo "
                                          "IV. \r\r")));
}

TEST(ConclusaoLtcat, EachAnswerComposesItsOwnSentences)
{
    // A case is an edit on the bare answers, the pieces the text must hold and the pieces it must
    // not hold. The pieces include their spaces and line breaks, so a change in spacing fails as
    // well.
    struct Caso {
        const char* nome;
        std::function<void(C::Respostas&)> ajusta;
        QStringList contem;
        QStringList naoContem;
    };
    const QList<Caso> casos {
        { "direito à insalubridade em grau mínimo",
            [](C::Respostas& r) {
                r.direitoInsalubridade = true;
                // Grade 2 is the minimum grade: it gives the word mínimo in one sentence and 10%
                // in another.
                r.grauInsalubridade = 2;
            },
            { kFimBase + QStringLiteral(" Observamos que as atividades desenvolvidas pelo SOLDADOR:\r\r"),
                QStringLiteral("a contrapartida ao adicional de INSALUBRIDADE em grau mínimo.\r\r"),
                QStringLiteral("TEM direito ao adicional de INSALUBRIDADE de 10%.\r\r") },
            { QStringLiteral("NÃO TEM direito ao adicional de INSALUBRIDADE") } },
        { "direito sem grau: nenhuma palavra de grau",
            [](C::Respostas& r) {
                r.direitoInsalubridade = true;
                // Grade 1 has neither a word nor a percentage, so both places stay empty and the
                // sentences read "em grau ." and "de %.".
                r.grauInsalubridade = 1;
            },
            { QStringLiteral("em grau .\r\r"), QStringLiteral("de INSALUBRIDADE de %.\r\r") }, {} },
        { "exposto sem direito", [](C::Respostas& r) { r.exposto = true; },
            { QStringLiteral("FICA EXPOSTA de forma contínua aos riscos físicos, químicos ou biológicos, NÃO "
                             "CARACTERIZANDO por isso"),
                QStringLiteral("a função de SOLDADOR,  NÃO CONSTAM nas atividades perigosas da NR-16 NÃO FICA "
                               "EXPOSTA aos riscos constantes do(s) anexo(s), ") },
            { QStringLiteral("Observamos que as atividades desenvolvidas pelo SOLDADOR:\r\rNÃO FICA") } },
        { "periculosidade na NR-16",
            [](C::Respostas& r) {
                r.periculosidade = true;
                // Both answers are needed for the 30%. The next case sets periculosidade alone and
                // gets the negative sentences.
                r.nr16 = true;
            },
            { QStringLiteral("Anexo V),  CONSTAM nas atividades perigosas da NR-16 CARACTERIZANDO os fatores"),
                QStringLiteral("TEM direito ao adicional de PERICULOSIDADE de 30% . \r\r") },
            { QStringLiteral("NÃO TEM direito ao adicional de PERICULOSIDADE") } },
        { "periculosidade fora da NR-16", [](C::Respostas& r) { r.periculosidade = true; },
            { QStringLiteral("Anexo V),  NÃO CONSTAM nas atividades perigosas da NR-16 NÃO CARACTERIZANDO"),
                QStringLiteral("NÃO TEM direito ao adicional de PERICULOSIDADE de 30% . \r\r") },
            {} },
        { "aposentadoria com o texto do Anexo IV",
            [](C::Respostas& r) {
                r.aposentadoria = true;
                // The stored annex text is placed after the introduction and two line breaks, with
                // its own line ends.
                r.anexoIV = QStringLiteral("1.0.1 - ARSÊNIO E SEUS COMPOSTOS       ===> 25 anos.\r");
            },
            { QStringLiteral("TEM direito a APOSENTADORIA ESPECIAL, conforme Decreto 3.048 Anexo IV, em seu(s) "
                             "item(s) abaixo e respectivos anos de exposição:\r\r1.0.1 - ARSÊNIO") },
            { QStringLiteral("NÃO POSSUI") } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from fresh answers, so the edits of one never reach the next.
        C::Respostas r = respostas();
        c.ajusta(r);
        const QString t = C::texto(r);
        for (const QString& s : c.contem)
            EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n em: " << t.toStdString();
        // Needed beside the positive check: "TEM direito..." is also found inside "NÃO TEM
        // direito...", so finding the positive piece does not prove that the negative sentence is
        // absent.
        for (const QString& s : c.naoContem)
            EXPECT_FALSE(t.contains(s)) << s.toStdString();
    }
}

TEST(ConclusaoLtcat, TheSummaryCellsByGradeAndAnswer)
{
    // Grades 0 and 1 give a real zero, 2 to 4 give 10, 20 and 40, and 5, outside the scale, gives
    // a null value, which differs from 0.
    const QList<QPair<int, QVariant>> insalubridade { { 0, 0 }, { 1, 0 }, { 2, 10 }, { 3, 20 }, { 4, 40 },
        { 5, QVariant() } };
    for (const auto& [grau, esperado] : insalubridade)
        EXPECT_EQ(C::insalubridade(grau), esperado) << grau;
    EXPECT_EQ(C::grau(1), QStringLiteral("0"));
    EXPECT_EQ(C::grau(3), QStringLiteral("MÉDIO"));
    // These answers are coded 1 for yes and 2 for no, so 2 gives 0 here and NÃO POSSUI below.
    EXPECT_EQ(C::periculosidade(1), 30);
    EXPECT_EQ(C::periculosidade(2), 0);
    EXPECT_EQ(C::aposentadoria(1, 25), QStringLiteral("POSSUI (com 25 anos de trabalho)"));
    // The years are passed here too, but the negative answer leaves them out.
    EXPECT_EQ(C::aposentadoria(2, 25), QStringLiteral("porém NÃO POSSUI"));
    // 3 stands for qualitative and quantitative together. The technique follows after a line
    // break, while code 0 gives an empty text even when a technique is passed.
    EXPECT_EQ(C::metodologia(3, QStringLiteral("DOSIMETRIA")),
        QStringLiteral("Avaliação QUALITATIVA E QUANTITATIVA realizada no local de trabalho.\rDOSIMETRIA"));
    EXPECT_TRUE(C::metodologia(1, {}).startsWith(QStringLiteral("Avaliação QUALITATIVA realizada")));
    EXPECT_TRUE(C::metodologia(0, QStringLiteral("X")).isEmpty());
}

TEST(ConclusaoLtcat, MixedGradesGiveEachObservationAndLegalLineOnce)
{
    // A function row cut down to the three columns the summary is fed with here: the insalubrity
    // grade, then the danger and retirement answers as 1 or 2.
    const auto linha = [](int grau, int peri, int apo) {
        return QVariantMap { { QStringLiteral("GRAU_INSALUBRIDADE"), grau },
            { QStringLiteral("GRAU_PERICULOSIDADE"), peri }, { QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL"), apo } };
    };
    C::Resumo r;
    // Grade 2 comes twice, with 4 between them, and danger is answered yes twice. A line added per
    // row would repeat both, and a check against the previous row alone would repeat grade 2.
    for (const QVariantMap& l : { linha(2, 2, 2), linha(4, 1, 2), linha(2, 1, 2) })
        r.soma(l);
    const QString pct = QStringLiteral("     Percentual a ser aplicado sobre o salário mínimo vigente: ");
    EXPECT_EQ(C::observacoesResumo(r).toStdString(),
        (QStringLiteral("<INSALUBRIDADE>\r") + pct + QStringLiteral("10%.\r") + pct
            + QStringLiteral("40%.\r\r<PERICULOSIDADE>\r     Percentual a ser aplicado sobre o salário base do "
                             "funcionário: 30%."))
            .toStdString());
    const QString f = C::fundamentoLegal(r);
    EXPECT_EQ(f.count(QStringLiteral("grau mínimo")), 1);
    EXPECT_EQ(f.count(QStringLiteral("grau máximo")), 1);
    // No row had grade 3, so its line must be missing and not merely empty.
    EXPECT_FALSE(f.contains(QStringLiteral("grau médio")));
    EXPECT_TRUE(f.contains(QStringLiteral("Portaria nº 3.214/78.\r\r- Insalubridade de grau máximo")));
    EXPECT_TRUE(f.endsWith(QStringLiteral("acrescentado pela Portaria nº 3.393/87.")));

    // Medium alone leaves an empty line after the heading; retirement alone has its heading first.
    C::Resumo medio;
    medio.soma(linha(3, 2, 2));
    EXPECT_EQ(C::observacoesResumo(medio), QStringLiteral("<INSALUBRIDADE>\r\r") + pct + QStringLiteral("20%."));
    C::Resumo apo;
    // Insalubrity grade 1 and danger answer 2 contribute nothing, which leaves the retirement
    // section to open the text.
    apo.soma(linha(1, 2, 1));
    EXPECT_EQ(C::observacoesResumo(apo),
        QStringLiteral("<APOSENTADORIA ESPECIAL>\r     (*) Funções com direito a aposentadoria especial"));

    C::Resumo nada;
    // A row was added, but it grants nothing. The observations are then empty, while the legal
    // basis still states each of the three absences on a line of its own.
    nada.soma(linha(1, 2, 2));
    EXPECT_TRUE(C::observacoesResumo(nada).isEmpty());
    EXPECT_EQ(C::fundamentoLegal(nada),
        QStringLiteral("AUSÊNCIA DE INSALUBRIDADE (Ver Portaria nº 3.214/78).\rAUSÊNCIA DE PERICULOSIDADE (Ver "
                       "Portaria nº 3.214/78 e Portaria nº 3.393/87).\rAUSÊNCIA DE APOSENTADORIA ESPECIAL (Ver "
                       "Decreto nº 3.048/99)."));
}

class ConclusaoDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        ltcat = Ltcat::incluiLtcat(db(), cliente, 2024);
    }
    // Creates a new sector and a new function on every call, so two functions built in one test
    // never share risk rows. The row is inserted before the save, which is given the row as
    // loaded.
    Ltcat::ChaveFuncao funcao(const QList<Ltcat::Risco>& riscos)
    {
        const Ltcat::ChaveFuncao k { cliente, ltcat, zktest::makeSector(db(), cliente),
            zktest::makeFunction(db(), cliente) };
        Ltcat::insereFuncao(db(), k);
        Ltcat::gravaFuncao(db(), k, {}, zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa()), riscos,
            std::nullopt, Ltcat::ListasGravadas { Ltcat::riscosGravados(db(), k), Ltcat::anexoGravado(db(), k) });
        return k;
    }
    // Registers a new agent under company 1, the company the tests pass to C::riscos. The exposure
    // is either continuous or eventual; intermittent is left at its default.
    Ltcat::Risco risco(const char* letra, const char* descricao, bool continuo)
    {
        Ltcat::Risco r;
        r.risco = QString::fromLatin1(letra);
        r.idAgente = zktest::agenteLtcat(db(), 1, letra, descricao);
        r.continuo = continuo;
        r.eventual = !continuo;
        return r;
    }
    int cliente = 0, ltcat = 0;
};

TEST_F(ConclusaoDb, RiskRowsGroupByLetterWithAbsenceRowsAndAccidentsNamedAlikeOnce)
{
    Ltcat::Risco ruido = risco("F", "RUÍDO", true);
    ruido.insalubridade = true;
    ruido.aposentadoria = true;
    Ltcat::Risco queda = risco("A", "QUEDA DE ALTURA", false);
    queda.periculosidade = true;
    queda.insalubridade = true; // an accident never gives insalubrity
    // Another agent id with the same name in other letter case, and with continuous exposure
    // instead of eventual, so the merged row also shows whose exposure is printed.
    const Ltcat::Risco queda2 = risco("A", "Queda de Altura", true);
    // The accident is passed before the noise, yet the rows come out in the order physical,
    // chemical, biological, accident.
    const C::RiscosFuncao r = C::riscos(db(), 1, funcao({ queda, ruido, queda2 }));

    QStringList linhas;
    // Flattens a row to risk, agent and three digits for continuous, intermittent and eventual:
    // 100 is continuous only, 001 eventual only. The two texts go into a single arg call, so a
    // percent sign in a name is not taken as a placeholder.
    for (const C::LinhaRisco& l : r.riscos)
        linhas << QStringLiteral("%1|%2|%3%4%5")
                      .arg(l.risco, l.agente)
                      .arg(int(l.continuo))
                      .arg(int(l.intermitente))
                      .arg(int(l.eventual));
    // Letters without agents get one absence row with no exposure set. The two falls become one
    // row with 001, the exposure of queda, and names are printed in lower case here.
    EXPECT_EQ(linhas.join(u'\n').toStdString(),
        QStringLiteral("FÍSICO|ruído|100\nQUÍMICO|A-U-S-Ê-N-C-I-A|000\nBIOLÓGICO|A-U-S-Ê-N-C-I-A|000\n"
                       "ACIDENTE|queda de altura|001")
            .toStdString());

    QStringList conclusao;
    for (const C::LinhaConclusao& l : r.conclusao)
        conclusao << l.descricaoConclusao + u'|' + l.descRisco + u'|' + l.descAgente;
    // One agent can stand under several headings: the noise is in 9.1 and 9.3. The fall is only in
    // 9.2 although its insalubrity flag is set, and queda2, with no flag, adds nothing. Names keep
    // their stored capitals here.
    EXPECT_EQ(conclusao.join(u'\n').toStdString(),
        QStringLiteral("9.1 - Riscos geradores de Insalubridade|FÍSICO|RUÍDO\n"
                       "9.2 - Riscos geradores de Periculosidade|ACIDENTE|QUEDA DE ALTURA\n"
                       "9.3 - Riscos geradores de Aposentadoria|FÍSICO|RUÍDO")
            .toStdString());

    // A function saved without risks still prints four rows, one absence for each risk letter, but
    // gets no conclusion rows.
    const C::RiscosFuncao vazia = C::riscos(db(), 1, funcao({}));
    ASSERT_EQ(vazia.riscos.size(), 4);
    for (const C::LinhaRisco& l : vazia.riscos)
        EXPECT_EQ(l.agente, QStringLiteral("A-U-S-Ê-N-C-I-A"));
    EXPECT_TRUE(vazia.conclusao.isEmpty());
}

} // namespace

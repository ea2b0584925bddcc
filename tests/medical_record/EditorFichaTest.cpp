// The record editor's pure rules: the gates by exam type, the pages per
// type, the body-mass index and its classes, the identification texts, the
// fitness statements restored from their packed text and the fitness
// choice's coupling with the conclusion date.
#include "medical_record/EditorFicha.h"

#include <gtest/gtest.h>

using namespace EditorFicha;

namespace {
// The codes the gate test walks. Those that are not also in kNaoOcupacionais, "0" to "4", are
// expected to pass as occupational, so a code added here alone is tested as occupational.
const QStringList kTodos = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "R", "P" };
// For these codes the five occupational processes must be refused; only "Gravação" still passes
// for them.
const QStringList kNaoOcupacionais = { "5", "6", "R", "7", "8", "9", "A", "P" };
} // namespace

// The expected answer is worked out from the two lists above, so a type moved between the groups
// must be moved in kNaoOcupacionais too.
TEST(EditorFicha, PortaPorTipoDeExame)
{
    // The process names are keys compared with their accents: "lançamento de exames" is in the
    // table, while the same words without the cedilla are refused further down.
    const QStringList ocupacionais = { QStringLiteral("AtualizaRiscos"), QStringLiteral("Consistencia Ficha Medica"),
        QStringLiteral("Lançamento de Riscos"), QStringLiteral("mostrar grade de impressão"),
        QStringLiteral("lançamento de exames") };
    for (const QString& tipo : kTodos) {
        const bool naoOcup = kNaoOcupacionais.contains(tipo);
        // Saving is open to every type in the list, including those without occupational
        // processes.
        EXPECT_TRUE(ProcessaTipoExame(tipo, QStringLiteral("Gravação"))) << qPrintable(tipo);
        for (const QString& processo : ocupacionais)
            EXPECT_EQ(ProcessaTipoExame(tipo, processo), !naoOcup) << qPrintable(tipo + " " + processo);
        // A process outside the table never passes, whatever the type.
        EXPECT_FALSE(ProcessaTipoExame(tipo, QStringLiteral("Impressão do ASO"))) << qPrintable(tipo);
        EXPECT_FALSE(ProcessaTipoExame(tipo, QStringLiteral("lancamento de exames"))) << qPrintable(tipo);
    }
    // A code outside the table passes as an occupational one.
    EXPECT_TRUE(ProcessaTipoExame(QStringLiteral("Z"), QStringLiteral("lançamento de exames")));
    // An empty code falls under the same rule as an unknown one: what is not listed as
    // non-occupational passes.
    EXPECT_TRUE(ProcessaTipoExame(QString(), QStringLiteral("AtualizaRiscos")));
    // The code decides, never a description.
    EXPECT_TRUE(ProcessaTipoExame(QStringLiteral("ESPORÁDICOS (SEM ASO)"), QStringLiteral("AtualizaRiscos")));
}

TEST(EditorFicha, PaginasPorTipo)
{
    using A = Paginas::Ativa;
    using S = Paginas::SubAtiva;
    // One row per type code, giving the whole page state expected for it. Codes "2" and "3" have
    // no row here.
    struct Caso {
        const char* tipo;
        bool dados, anamnese, finalizacao, homologacao, pcmso;
        // Sub-pages conclusão, riscos, exames, observações, parceira: 1 shown,
        // 0 hidden, -1 unchanged.
        int sub[5];
        A ativa;
        S subAtiva;
        bool observacaoAso;
    } casos[] = {
        { "0", true, true, true, false, true, { 1, 1, 1, 1, 0 }, A::Nenhuma, S::Nenhuma, true },
        { "1", true, true, true, false, true, { 1, 1, 1, 1, 0 }, A::Nenhuma, S::Nenhuma, true },
        { "4", true, true, true, false, true, { 1, 1, 1, 1, 0 }, A::Nenhuma, S::Nenhuma, true },
        { "5", true, true, true, false, false, { 0, 0, 0, 1, 0 }, A::Anamnese, S::Observacoes, false },
        { "9", true, false, true, false, false, { 0, 0, 0, 1, 0 }, A::Finalizacao, S::Observacoes, false },
        { "7", true, false, true, false, false, { 0, 0, 1, 1, 0 }, A::Finalizacao, S::Observacoes, false },
        { "8", false, false, false, true, false, { 0, 0, 0, 0, 0 }, A::Homologacao, S::Nenhuma, true },
        { "A", false, false, false, false, false, { 0, 0, 0, 0, 0 }, A::Nenhuma, S::Nenhuma, true },
        { "6", true, false, true, false, false, { 0, 0, 1, 0, 0 }, A::Nenhuma, S::Exames, true },
        { "R", true, false, true, false, false, { 0, 0, 1, 0, 0 }, A::Nenhuma, S::Exames, true },
        { "P", true, true, true, false, true, { -1, -1, -1, -1, -1 }, A::Nenhuma, S::Nenhuma, true },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        // False and 0 are the plain setting: no variant and no partner coordination, which is why
        // the last sub-page column is 0 in the rows that set it.
        const Paginas p = paginasVisiveis(QString::fromLatin1(k.tipo), false, 0);
        EXPECT_EQ(p.dadosGerais, k.dados);
        EXPECT_EQ(p.anamnese, k.anamnese);
        EXPECT_EQ(p.finalizacao, k.finalizacao);
        EXPECT_EQ(p.homologacao, k.homologacao);
        EXPECT_EQ(p.pcmso, k.pcmso);
        // The automatic flag has no column of its own because it is expected to equal the PCMSO
        // page's in each row.
        EXPECT_EQ(p.baixaAutomatica, k.pcmso);
        // The order here must match the columns of sub, since the loop pairs them by index alone.
        const std::optional<bool> subs[5] = { p.conclusao, p.riscos, p.exames, p.observacoes, p.parceira };
        for (int i = 0; i < 5; ++i) {
            // For type "P" the five optionals must be empty, which is different from false: empty
            // leaves a sub-page as it was, false hides it.
            if (k.sub[i] < 0)
                EXPECT_FALSE(subs[i].has_value()) << i;
            else {
                // The assertion has to come first, because reading an empty optional is undefined.
                // It also ends the test, so later rows are not checked after it fails.
                ASSERT_TRUE(subs[i].has_value()) << i;
                EXPECT_EQ(*subs[i], k.sub[i] == 1) << i;
            }
        }
        EXPECT_EQ(p.ativa, k.ativa);
        EXPECT_EQ(p.subAtiva, k.subAtiva);
        EXPECT_EQ(p.observacaoAso, k.observacaoAso);
    }
    // "Parceira" for a client coordinated by a partner; VARIANTE_Y keeps the first state.
    EXPECT_TRUE(paginasVisiveis(QStringLiteral("1"), false, 2).parceira.value_or(false));
    // With the variant flag set, type "8" shows the three pages that its row in the table hides,
    // and hides the homologação page that the row shows.
    const Paginas y = paginasVisiveis(QStringLiteral("8"), true, 0);
    EXPECT_TRUE(y.dadosGerais && y.anamnese && y.finalizacao && !y.homologacao);
    EXPECT_FALSE(paginasVisiveis(QStringLiteral("9"), false, 0).tudoDeObservacoesPNE);
}

// The second argument only matters for some types: with 1 the statements disappear for "4" but
// stay for "1", and with 0 they show for "4". Types "7" and "9" hide them even with 0, and of
// those two only "9" keeps the PCD report.
TEST(EditorFicha, AptidoesVisiveisPorTipo)
{
    EXPECT_TRUE(visibilidadeAptidoes(QStringLiteral("1"), 1).mensagemEAptidoes);
    EXPECT_FALSE(visibilidadeAptidoes(QStringLiteral("4"), 1).mensagemEAptidoes);
    EXPECT_TRUE(visibilidadeAptidoes(QStringLiteral("4"), 0).mensagemEAptidoes);
    EXPECT_FALSE(visibilidadeAptidoes(QStringLiteral("7"), 0).mensagemEAptidoes);
    EXPECT_FALSE(visibilidadeAptidoes(QStringLiteral("7"), 0).laudoPCD);
    EXPECT_FALSE(visibilidadeAptidoes(QStringLiteral("9"), 0).mensagemEAptidoes);
    EXPECT_TRUE(visibilidadeAptidoes(QStringLiteral("9"), 0).laudoPCD);
}

TEST(EditorFicha, IndiceDeMassaCorporalEClasses)
{
    // Weight is in kilograms and height in centimetres: 70 / (1.70 * 1.70) = 24.2214. The label
    // rounds this to 24, and class 1 picks the legend "NORMAL".
    const IMC normal = CalculaIMC(70, 170);
    EXPECT_NEAR(normal.indice, 24.2214, 1e-4);
    EXPECT_EQ(normal.rotulo, QStringLiteral("IMC: 24"));
    EXPECT_EQ(legendasIMC()[normal.classe], QStringLiteral("NORMAL"));
    // Weight with no height: 0, the label alone, "SUB".
    const IMC semAltura = CalculaIMC(70, 0);
    // A zero height must be caught before the division, which would otherwise give infinity and
    // land in the highest class. The index 0 then falls in class 0.
    EXPECT_EQ(semAltura.indice, 0);
    EXPECT_EQ(semAltura.rotulo, QStringLiteral("IMC: "));
    EXPECT_EQ(semAltura.classe, 0);
    // 24.95 rounds to 25 but is still NORMAL: 24.95 kg at 100 cm.
    const IMC quase = CalculaIMC(24.95, 100);
    // The label is made from the rounded index and the class from the unrounded one, so the two
    // may seem to disagree: 25 in the label, yet below the limit of 25 for class 2.
    EXPECT_EQ(quase.rotulo, QStringLiteral("IMC: 25"));
    EXPECT_EQ(quase.classe, 1);
    // The boundaries belong to the class above.
    const struct {
        // A negative index gives class -1, which is no position in legendasIMC, so a caller must
        // check for it before looking up a legend. There is no upper limit: 300 still gives class
        // 7.
        double indice;
        int classe;
    } limites[] = { { 0, 0 }, { 18.49, 0 }, { 18.5, 1 }, { 24.999, 1 }, { 25, 2 }, { 29.99, 2 }, { 30, 3 }, { 35, 4 },
        { 40, 5 }, { 49.99, 5 }, { 50, 6 }, { 59.99, 6 }, { 60, 7 }, { 300, 7 }, { -1, -1 } };
    for (const auto& l : limites)
        EXPECT_EQ(classeIMC(l.indice), l.classe) << l.indice;
    EXPECT_EQ(legendasIMC()[7], QStringLiteral("SUPER SUPER\nOBESO MÓRBIDO"));
}

TEST(EditorFicha, IdadeECPFDoPainel)
{
    const QDate exame(2024, 6, 3);
    // Only completed years count. Born on 3 June 2023 the person turns one on the exam day; born a
    // day later the age is zero, and the text is empty rather than "0 anos.".
    EXPECT_EQ(textoIdade(QDate(2023, 6, 3), exame), QStringLiteral("1 ano."));
    EXPECT_EQ(textoIdade(QDate(2023, 6, 4), exame), QString());
    EXPECT_EQ(textoIdade(exame, exame), QString());
    EXPECT_EQ(textoIdade(QDate(1990, 6, 1), exame), QStringLiteral("34 anos."));
    // A birth date after the exam gives an empty text too, not a negative age.
    EXPECT_EQ(textoIdade(QDate(2025, 1, 1), exame), QString());
    EXPECT_EQ(textoCPF(QStringLiteral("12345678901")).value_or(QString()), QStringLiteral("123.456.789-01"));
    // Only exactly eleven digits are formatted. The samples are empty, one digit short, one too
    // many, already punctuated, and eleven characters with a letter at the end.
    for (const char* ruim : { "", "1234567890", "123456789012", "123.456.789", "1234567890A" })
        EXPECT_FALSE(textoCPF(QString::fromLatin1(ruim)).has_value()) << ruim;
}

TEST(EditorFicha, AptidoesRestauradasDoTextoGravado)
{
    // The braces start every entry at false, so only the four set below are written as marked.
    TiposFicha::Aptidoes a {};
    a[1] = a[3] = true; // items 2 and 4
    // The restored list of marks starts at entry 5 of the packed array: entry 5 comes back as mark
    // 0 and entry 16 as mark 11.
    a[5] = a[16] = true;
    const Restauracao r = restauraAptidoes(TiposFicha::gravaAptidoes(a));
    ASSERT_TRUE(r.mensagem.has_value());
    // Two message entries are set but only one can be restored, so the label pins down which of
    // them wins.
    EXPECT_EQ(TiposFicha::rotulosAptidoes()[*r.mensagem], QStringLiteral("Apto para trabalhar em Espaço Confinado"));
    EXPECT_TRUE(r.marcadas[0]);
    EXPECT_TRUE(r.marcadas[11]);
    // Four entries were set and two marks are expected, which shows that the message entries do
    // not spill into the marks.
    EXPECT_EQ(std::count(r.marcadas.begin(), r.marcadas.end(), true), 2);
    // Short, empty or malformed texts mark nothing they do not hold, and never throw.
    for (const char* t : { "", "   ", "SS", "NN_SS_N", "XX_YY_ZZ_WW_VV_UU" }) {
        const Restauracao x = restauraAptidoes(QString::fromLatin1(t));
        EXPECT_EQ(std::count(x.marcadas.begin(), x.marcadas.end(), true), 0) << t;
    }
    // The message is the zero-based position of its pair in the text: "NN" is position 0 and "SS"
    // position 1.
    EXPECT_EQ(restauraAptidoes(QStringLiteral("NN_SS")).mensagem, 1);
    EXPECT_FALSE(restauraAptidoes(QStringLiteral("NN_NN_NN")).mensagem.has_value());
}

// Choosing "A" or "I" fills in today only when there is no date yet, so a date already entered
// survives. Any other choice, or none, clears it.
TEST(EditorFicha, EscolhaDeAptidaoEDataDeConclusao)
{
    const QDate hoje(2024, 6, 3), antes(2024, 5, 1);
    EXPECT_EQ(dataConclusaoAposEscolha(QStringLiteral("A"), QDate(), hoje), hoje);
    EXPECT_EQ(dataConclusaoAposEscolha(QStringLiteral("I"), QDate(), hoje), hoje);
    EXPECT_EQ(dataConclusaoAposEscolha(QStringLiteral("A"), antes, hoje), antes);
    EXPECT_FALSE(dataConclusaoAposEscolha(QStringLiteral("X"), antes, hoje).isValid());
    EXPECT_FALSE(dataConclusaoAposEscolha(QString(), antes, hoje).isValid());
    EXPECT_EQ(escolhaMensagem(1), 0);
    // The choice number is not the message's position: 1 maps to 0 and 6 to 3, while 2 has no
    // message.
    EXPECT_EQ(escolhaMensagem(6), 3);
    EXPECT_FALSE(escolhaMensagem(2).has_value());
}

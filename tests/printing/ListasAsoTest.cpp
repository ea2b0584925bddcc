// The ASO's lists: the risk order as one table (groups in print order
// whatever the insertion order, agents of a group by description, a letter
// outside the groups without name and order and last, the longest names
// whole), the two-column split at 14, the exam date rules, the table-27
// names, the exams still valid in the printed list only, Variante32's
// left-out exams, an empty exam list, and the Variante10 texts and summary.
#include "printing/ListasAso.h"

#include <gtest/gtest.h>

using namespace ImpressaoFicha;

namespace {

// The parameters put the letter and the description first so that the risk tables can leave out id
// and code, while the braces follow the struct's own order: id, letter, code, description. The
// description is decoded as UTF-8 because it carries accents; the letters and codes passed here
// are plain ASCII.
RiscoFicha r(const char* letra, const char* desc, int id = 0, const char* cod = "")
{
    return { id, QString::fromLatin1(letra), QString::fromLatin1(cod), QString::fromUtf8(desc) };
}

// Flattens each row to "group|agent|order", so a whole table compares as one string list and a
// wrong position or a missing row shows in the failure text. A row whose optional order is unset
// ends in "-", since dereferencing it would be undefined.
QStringList ordem(const QVector<LinhaRisco>& l)
{
    QStringList s;
    for (const auto& x : l)
        s << x.descRisco + QLatin1Char('|') + x.descAgente + QLatin1Char('|')
                + (x.ordem ? QString::number(*x.ordem) : QStringLiteral("-"));
    return s;
}

// The defaults describe an exam scheduled for 01/04/2024 with code "0000" and result "N". A null
// resultado stands for an exam still pending, and passing {} as marcacao removes the scheduled
// date too.
ExameFicha exame(const char* cod, const char* desc, const QDate& resultado, const QDate& marcacao = QDate(2024, 4, 1),
    const char* t27 = "0000", int naoGera = 0, const char* res = "N")
{
    ExameFicha e;
    e.codigo = QString::fromLatin1(cod);
    e.temTipo = true;
    e.descricao = QString::fromUtf8(desc);
    e.dataResultado = resultado;
    e.dataMarcacao = marcacao;
    e.codigoTabela27 = QString::fromLatin1(t27);
    e.naoGerarEventoESocial = naoGera;
    e.resultado = QString::fromLatin1(res);
    return e;
}

} // namespace

TEST(ListasAsoRiscos, GroupedInPrintOrderThenByDescription)
{
    // The first two cases feed the same three risks in different orders and expect one table. The
    // exact-comparison case relies on capitals sorting before small letters: CALOR, VIBRAÇÃO,
    // calor, since "V" has a lower code than "c". The unknown letter W is inserted first and still
    // comes out last, as "|DESCONHECIDO|-".
    const struct {
        const char* caso;
        QVector<RiscoFicha> entrada;
        QStringList saida;
    } casos[] = {
        { "accident, chemical, physical inserted", { r("X", "QUEDA"), r("Q", "TOLUENO"), r("F", "RUÍDO") },
            { "FÍSICO|RUÍDO|1", "QUÍMICO|TOLUENO|2", "ACIDENTE|QUEDA|5" } },
        { "chemical, accident, physical inserted", { r("Q", "TOLUENO"), r("X", "QUEDA"), r("F", "RUÍDO") },
            { "FÍSICO|RUÍDO|1", "QUÍMICO|TOLUENO|2", "ACIDENTE|QUEDA|5" } },
        { "two agents of a group by description, exact comparison",
            { r("F", "VIBRAÇÃO"), r("F", "CALOR"), r("F", "calor") },
            { "FÍSICO|CALOR|1", "FÍSICO|VIBRAÇÃO|1", "FÍSICO|calor|1" } },
        { "an unknown letter: no name, no order, last", { r("W", "DESCONHECIDO"), r("E", "POSTURA"), r("B", "VÍRUS") },
            { "BIOLÓGICO|VÍRUS|3", "ERGONÔMICO|POSTURA|4", "|DESCONHECIDO|-" } },
        { "the longest names whole",
            { r("Z", "AUSÊNCIA"), r("U", "OUTRO"), r("T", "ASSOCIAÇÃO"), r("S", "PENOSO"), r("R", "ELETRICIDADE") },
            { "PERICULOSO|ELETRICIDADE|6", "PENOSO|PENOSO|7", "ASSOC.FAT.RISCO|ASSOCIAÇÃO|8",
                "OUTROS FATORES DE RISCO|OUTRO|9", "AUSÊNCIA FAT.RISCO(S)|AUSÊNCIA|10" } },
        { "none", {}, {} },
    };
    for (const auto& c : casos)
        EXPECT_EQ(ordem(processaRiscosAsoA4(c.entrada)), c.saida) << c.caso;
}

// These names are a separate set from the ones in the risk table: "B" gives BIOLOGICO without
// accents here and BIOLÓGICO there, and "R", which is PERICULOSO in the table, has no name here. A
// null and an empty QString compare equal, so the last two checks accept either.
TEST(ListasAsoRiscos, RecordListNamesOfTheGroups)
{
    EXPECT_EQ(descRiscoFicha(QStringLiteral("B")), QStringLiteral("BIOLOGICO"));
    EXPECT_EQ(descRiscoFicha(QStringLiteral("E")), QStringLiteral("ERGONOMICO"));
    EXPECT_EQ(descRiscoFicha(QStringLiteral("R")), QString());
    EXPECT_EQ(descRiscoFicha(QStringLiteral("")), QString());
}

TEST(ListasAsoRiscos, FourteenInOneColumnFifteenInTwo)
{
    // 14 and 15 sit on both sides of the split. 30 gives 14 and 16, which shows that the second
    // column takes the whole remainder and is not itself cut at 14.
    for (const int n : { 0, 1, 14, 15, 30 }) {
        QVector<LinhaRisco> l(n);
        // Agents are numbered from 1, so the code of a row tells its original position after the
        // split.
        for (int i = 0; i < n; ++i)
            l[i].codAgente = i + 1;
        const ColunasRiscos c = divideEmColunas(l);
        EXPECT_EQ(c.coluna1.size(), std::min(n, 14)) << n;
        EXPECT_EQ(c.coluna2.size(), std::max(0, n - 14)) << n;
        // The sizes alone would not notice rows landing in the wrong column. With 15 rows, agent
        // 14 must close the first column and agent 15 open the second.
        if (n == 15) {
            EXPECT_EQ(c.coluna1.last().codAgente, 14);
            EXPECT_EQ(c.coluna2.first().codAgente, 15);
        }
    }
}

TEST(ListasAsoExames, DatesNamesAndCodes)
{
    // One exam has its result date, one has no result yet, and the last has a result but carries
    // naoGerarEventoESocial = 1.
    const QVector<ExameFicha> exames = {
        exame("HEM", "HEMOGRAMA", QDate(2024, 5, 2), QDate(2024, 4, 1), "T901"),
        exame("AUD", "AUDIOMETRIA", QDate(), QDate(2024, 4, 3), "T902"),
        exame("RXT", "RAIO X", QDate(2024, 4, 9), QDate(2024, 4, 1), "T903", 1),
    };
    // Writing to the copy detaches it from the shared data, so exames keeps its own names for the
    // other cases. Of the two exams that print a code, HEM gets a table-27 row and AUD stays
    // without one.
    auto comNomes = exames;
    comNomes[0].temTabela27 = true;
    comNomes[0].descricaoTabela27 = QStringLiteral("Hemograma com plaquetas");
    // In a4 the exam flagged with naoGera prints without its code, so "RAIO X" comes before
    // "T901-HEMOGRAMA" by the printed text; in asoA4 it keeps T903. It also keeps its own name
    // when table-27 names are on, while AUD, unflagged and without a row, is reduced to "T902-"
    // and an empty name.
    const struct {
        const char* caso;
        QVector<ExameFicha> entrada;
        // Filled by position in the cases: the second value turns on the table-27 names and the
        // third the scheduled date. Reordering the struct's fields could change what the cases
        // test without a compile error.
        OpcoesExames opcoes;
        QStringList a4; // Descricao|Data
        QStringList asoA4; // Cod|Desc_eSocial|DataExame
    } casos[] = {
        { "own names, pending date blank", exames, {},
            { "RAIO X|09/04/24", "T901-HEMOGRAMA|02/05/24", "T902-AUDIOMETRIA|___/___/___" },
            { "T901|HEMOGRAMA|02/05/24", "T902|AUDIOMETRIA|___/___/___", "T903|RAIO X|09/04/24" } },
        { "scheduled date instead of the blank", exames, { false, false, true, false },
            { "RAIO X|09/04/24", "T901-HEMOGRAMA|02/05/24", "T902-AUDIOMETRIA|03/04/24" },
            { "T901|HEMOGRAMA|02/05/24", "T902|AUDIOMETRIA|03/04/24", "T903|RAIO X|09/04/24" } },
        { "table-27 names; a code without its row gives the code alone", comNomes, { false, true, false, false },
            { "RAIO X|09/04/24", "T901-Hemograma com plaquetas|02/05/24", "T902-|___/___/___" },
            { "T901|Hemograma com plaquetas|02/05/24", "T902||___/___/___", "T903|RAIO X|09/04/24" } },
        { "empty", {}, {}, {}, {} },
    };
    // Both lists come from the same call, so each case checks that the name and date rules agree
    // between them. The empty second argument keeps still valid exams out of the result.
    for (const auto& c : casos) {
        const ListasExames l = processaExamesAsoA4Padrao(c.entrada, {}, c.opcoes);
        QStringList a4, asoA4;
        for (const auto& x : l.examesA4)
            a4 << x.descricao + QLatin1Char('|') + x.data;
        for (const auto& x : l.examesAsoA4)
            asoA4 << x.codESocialTab27 + QLatin1Char('|') + x.descESocial + QLatin1Char('|') + x.dataExame;
        EXPECT_EQ(a4, c.a4) << c.caso;
        EXPECT_EQ(asoA4, c.asoA4) << c.caso;
    }
}

TEST(ListasAsoExames, StillValidExamsFollowInThePrintedListOnly)
{
    // The exam has a result of its own and the still valid one comes from a separate list, so a
    // count of 2 in examesA4 against 1 in examesAsoA4 tells where the extra row went.
    const QVector<ExameFicha> exames = { exame("HEM", "HEMOGRAMA", QDate(2024, 5, 2)) };
    const QVector<ExameEmDia> emDia
        = { { QStringLiteral("ACU"), QStringLiteral("ACUIDADE VISUAL"), QDate(2024, 1, 15) } };
    OpcoesExames o;
    o.mostrarEmDia = true;
    ListasExames l = processaExamesAsoA4Padrao(exames, emDia, o);
    // An assertion that stops the test, because the lines below index the second row and reading
    // past the end of a QVector is undefined.
    ASSERT_EQ(l.examesA4.size(), 2);
    EXPECT_EQ(l.examesA4[0].descricao, QStringLiteral("0000-HEMOGRAMA"));
    EXPECT_EQ(l.examesA4[1].descricao, QStringLiteral("ACUIDADE VISUAL"));
    EXPECT_EQ(l.examesA4[1].data, QStringLiteral("15/01/24"));
    EXPECT_EQ(l.examesAsoA4.size(), 1);
    // The still valid exam is passed again, so the drop to one row comes from the option and not
    // from missing input.
    o.mostrarEmDia = false;
    EXPECT_EQ(processaExamesAsoA4Padrao(exames, emDia, o).examesA4.size(), 1);
}

TEST(ListasAsoExames, NotPerformedLeftOutUnderVariante32Only)
{
    // AUD has result "D" and neither date. Without the variant it still takes a row; with it, both
    // lists shrink to HEM.
    const QVector<ExameFicha> exames
        = { exame("HEM", "HEMOGRAMA", QDate(2024, 5, 2)), exame("AUD", "AUDIOMETRIA", QDate(), {}, "T", 0, "D") };
    OpcoesExames o;
    EXPECT_EQ(processaExamesAsoA4Padrao(exames, {}, o).examesAsoA4.size(), 2);
    o.variante32 = true;
    const ListasExames l = processaExamesAsoA4Padrao(exames, {}, o);
    ASSERT_EQ(l.examesAsoA4.size(), 1);
    EXPECT_EQ(l.examesA4.size(), 1);
    EXPECT_EQ(l.examesAsoA4[0].idExame, QStringLiteral("HEM"));
}

TEST(ListasAsoExames, ExamWithoutTypeRowLeavesItsRowEmpty)
{
    // Built by hand because exame() sets temTipo. The exam is not dropped: it takes a row in both
    // lists, with the description, code and name left empty.
    ExameFicha e;
    e.codigo = QStringLiteral("ZZZ");
    const ListasExames l = processaExamesAsoA4Padrao({ e }, {}, {});
    ASSERT_EQ(l.examesA4.size(), 1);
    EXPECT_EQ(l.examesA4[0].descricao, QString());
    EXPECT_EQ(l.examesAsoA4[0].codESocialTab27, QString());
    EXPECT_EQ(l.examesAsoA4[0].descESocial, QString());
}

TEST(ListasAsoVariante, ExamColumnsAndRiskSummary)
{
    // n is the number of exams and primeira how many of them go to the first column: 4 splits into
    // 3 and 1, 5 into 3 and 2, while 2 stay together.
    const struct {
        int n, primeira;
    } divisoes[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 4, 3 }, { 5, 3 } };
    for (const auto& d : divisoes) {
        QVector<ExameFicha> exames;
        // Exams at even positions have a result date and those at odd positions have none, so two
        // exams are enough to show both forms of the date text.
        for (int i = 0; i < d.n; ++i)
            exames << exame("E", "EXAME", i % 2 ? QDate() : QDate(2024, 5, 2), {}, "0001");
        const ExamesVariante v = processaExamesVariante(exames, false);
        // Each exam adds one carriage return to its column, so counting them counts the exams.
        EXPECT_EQ(v.desc1.count(QLatin1Char('\r')), d.primeira) << d.n;
        EXPECT_EQ(v.desc2.count(QLatin1Char('\r')), d.n - d.primeira) << d.n;
        // The pending exam still adds a space and a carriage return to the dates, which keeps
        // every date level with its description.
        if (d.n == 2) {
            EXPECT_EQ(v.data1, QStringLiteral(" 02/05/2024\r \r"));
        }
    }
    EXPECT_EQ(processaExamesVariante({ exame("E", "EXAME", QDate(), {}, "0001") }, false).desc1,
        QStringLiteral("0001 - EXAME\r"));

    // Four risks fold into three rows, one per group. Both Q agents share a row as "BENZENO,
    // TOLUENO", although TOLUENO was inserted first, because the input has already been ordered by
    // processaRiscosAsoA4.
    const auto resumo = processaRiscosVariante(processaRiscosAsoA4(
        { r("Q", "TOLUENO"), r("F", "RUÍDO"), r("Q", "BENZENO"), r("Z", "AUSÊNCIA DE FATORES", 0, "09.01.001") }));
    ASSERT_EQ(resumo.size(), 3);
    EXPECT_EQ(resumo[0].descricaoRisco, QStringLiteral("FÍSICO"));
    EXPECT_EQ(resumo[1].descricaoAgente, QStringLiteral("BENZENO, TOLUENO"));
    EXPECT_EQ(resumo[1].ordem, 2);
    EXPECT_EQ(resumo[2].descricaoRisco, QString()); // the absence group carries no name
    EXPECT_EQ(resumo[2].descricaoAgente, QStringLiteral("AUSÊNCIA DE FATORES"));
}

TEST(ListasAsoExames, TheA4ListSortsOnTheChosenDescription)
{
    // The names are chosen so that the two orders disagree: by own name AUDIOMETRIA precedes
    // HEMOGRAMA, by table-27 name Contagem (HEM) precedes Tonal (AUD). Sorting by code would put
    // HEM first both times and fail the second check.
    auto comNomes = QVector<ExameFicha> { exame("AUD", "AUDIOMETRIA", QDate(), {}, "T902"),
        exame("HEM", "HEMOGRAMA", QDate(), {}, "T901") };
    comNomes[0].temTabela27 = true;
    comNomes[0].descricaoTabela27 = QStringLiteral("Tonal");
    comNomes[1].temTabela27 = true;
    comNomes[1].descricaoTabela27 = QStringLiteral("Contagem");
    OpcoesExames o;
    o.mostrarTabela27 = true;
    ListasExames l = processaExamesAsoA4Padrao(comNomes, {}, o);
    // The list is sorted in place, and the second call starts from the order left by the first, so
    // its result must not depend on the incoming order.
    ordenaExamesAsoA4(l, true);
    EXPECT_EQ(l.examesAsoA4[0].idExame, QStringLiteral("HEM"));
    ordenaExamesAsoA4(l, false);
    EXPECT_EQ(l.examesAsoA4[0].idExame, QStringLiteral("AUD"));
}

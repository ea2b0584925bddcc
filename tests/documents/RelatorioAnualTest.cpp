// The annual report's counts (clinical and complementary parts, the
// DEMISSIONAL line, the next-year rules, the two roundings), the client
// block (document mask by length, postcode), the report screen's checks and
// the printed report of a small client.
#include "documents/RelatorioAnual.h"
#include "exam_reports/ProximoPeriodicoFixture.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace RA = RelatorioAnual;
namespace Sql = zk::data::Sql;
using proxteste::dt;

namespace {

// Fixture for the tests that need the database. The tests store clients, records and exam results,
// build a request for the year 2024 with pedido(), run RA::processa and look at the returned rows,
// by index or through linha(). The rounding and screen checks below use plain TEST, since they
// work on plain values.
class RelatorioAnualDb : public zktest::DbTest {
protected:
    // An exam of the record with its result, as the record editor stores it.
    void resultado(int ficha, const QString& exame, const QDate& data, const QString& res, const QVariant& externo = {})
    {
        // The one date goes into both DATA_MARCACAO and DATA_RESULTADO, so these tests can't tell
        // which of the two decides whether an exam is in the period. With no externo given, a null
        // of string type is bound, and RESULTADO_EXTERNO is stored empty.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, "
                           "RESULTADO, RESULTADO_EXTERNO) VALUES (:F, :E, :M, :D, :R, :X)"),
            { { QStringLiteral("F"), ficha }, { QStringLiteral("E"), exame }, { QStringLiteral("M"), dt(data) },
                { QStringLiteral("D"), dt(data) }, { QStringLiteral("R"), res },
                { QStringLiteral("X"), externo.isValid() ? externo : QVariant(QMetaType::fromType<QString>()) } });
    }
    // Sets the client and the period and leaves the clinico and complementar flags at their
    // defaults. Both default to on: a test that wants one part turns the other off.
    RA::Pedido pedido(int cli) const
    {
        RA::Pedido p;
        p.idCliente = cli;
        p.inicio = QDate(2024, 1, 1);
        p.fim = QDate(2024, 12, 31);
        return p;
    }
    // Gives the first row with this description, or nullptr, so callers assert before they
    // dereference. The pointer goes into the caller's vector and dies when that vector is
    // replaced. With several sectors the same description could occur more than once, and only the
    // first row would be seen.
    static const RA::Linha* linha(const QVector<RA::Linha>& l, const QString& tipo)
    {
        for (const RA::Linha& x : l)
            if (x.descTipoExame == tipo)
                return &x;
        return nullptr;
    }
};

TEST(RelatorioAnual, TheTwoRoundingsOnTheWorkedValues)
{
    struct Caso {
        int alterados, total;
        double clinico, complementar;
    };
    // 1 of 32 is 3.125 exactly, the value that tells the two apart: the clinical rounding takes
    // the half up to 3.13, the complementary one takes it to the even digit, 3.12. 3 of 32 is
    // 9.375, where both ways give 9.38. A total of 0 must give 0 and not a division by zero.
    const Caso casos[] = { { 1, 3, 33.33, 33.33 }, { 2, 3, 66.67, 66.67 }, { 1, 8, 12.5, 12.5 }, { 1, 32, 3.13, 3.12 },
        { 3, 32, 9.38, 9.38 }, { 0, 0, 0, 0 }, { 5, 5, 100, 100 } };
    for (const Caso& k : casos) {
        EXPECT_DOUBLE_EQ(RA::percentualClinico(k.alterados, k.total), k.clinico) << k.alterados << "/" << k.total;
        EXPECT_DOUBLE_EQ(RA::percentualComplementar(k.alterados, k.total), k.complementar)
            << k.alterados << "/" << k.total;
    }
}

TEST(RelatorioAnual, TheScreensChecksInTheirOrderAndThePeriodQuestion)
{
    struct Caso {
        const char *ini, *fim;
        bool anual, compl_;
        const char* mensagem; // "": accepted
        RA::Campo campo;
    };
    // The first row breaks two rules, dates in the wrong order and no print type chosen, and gets
    // the date message, so the date order is checked before the print type. It is also the one
    // refusal here that names a field. A mask with no digits counts as an empty date, and one
    // chosen print type is enough.
    const Caso casos[] = {
        { "02/01/2024", "01/01/2024", false, false, "Data Inicial maior que Data Final", RA::Campo::DataInicial },
        { "31/02/2024", "01/01/2024", true, true, "", RA::Campo::Nenhum }, // invalid start: no order test
        { "", "01/01/2024", true, true, "Favor preencher Data Inicial e Data Final", RA::Campo::Nenhum },
        { "01/01/2024", "31/12/2024", false, false, "Favor escolher pelo menos um tipo de impressão.",
            RA::Campo::Nenhum },
        { "01/01/2024", "  /  /    ", true, false, "Favor preencher Data Inicial e Data Final", RA::Campo::Nenhum },
        { "01/01/2024", "31/12/2024", false, true, "", RA::Campo::Nenhum },
    };
    for (const Caso& k : casos) {
        const auto r = RA::recusa(QLatin1String(k.ini), QLatin1String(k.fim), k.anual, k.compl_);
        // An accepted case has no refusal, so a null QString is compared with the empty text; Qt
        // treats the two as equal. The messages hold accented letters and therefore go through
        // fromUtf8.
        EXPECT_EQ(r ? r->mensagem : QString(), QString::fromUtf8(k.mensagem)) << k.ini << " " << k.fim;
        if (r) {
            EXPECT_EQ(r->campo, k.campo) << k.ini;
        }
    }
    // A full year is counted by the calendar, not as 365 days: 01/03/2023 plus one year less a day
    // is 29/02/2024, so no question is asked although the period has 366 days.
    EXPECT_FALSE(RA::perguntaPeriodo(QDate(2023, 3, 1), QDate(2024, 2, 29)));
    EXPECT_FALSE(RA::perguntaPeriodo(QDate(2024, 1, 1), QDate(2024, 12, 31)));
    const auto q = RA::perguntaPeriodo(QDate(2024, 1, 1), QDate(2024, 6, 30));
    // The question is optional and is dereferenced next, so the test must stop here when it is
    // absent. For a start of 01/01/2024 the text offers 31/12/2024, a year less a day later,
    // beside the end date that was typed.
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->contains(QStringLiteral("Data Final do Período: 31/12/2024\n")));
    EXPECT_TRUE(q->endsWith(QStringLiteral("Data Final de Filtragem: 30/06/2024\n---------------\n\nDeseja manter "
                                           "as datas de filtragem dos dados?")));
}

// All the records belong to one employee and, except the one moved away, to one sector, so the
// rows differ by exam type alone. Types "1", "4" and "2" must give the three rows PERIÓDICO,
// DEMISSIONAL and MUDANÇA DE RISCOS OCUPACIONAIS.
TEST_F(RelatorioAnualDb, ClinicalLinesWithTheDemissionalExceptionAndTheNextYearRule)
{
    const proxteste::Cliente k = proxteste::cliente(db(), QStringLiteral("ALFA"));
    const int emp = proxteste::empregado(db(), k, QStringLiteral("RITA"), QDate(2020, 1, 1));
    using F = proxteste::Ficha;
    // Periodic: one unfit; next periodic empty, before the end plus a year, after it.
    proxteste::ficha(db(), emp, F { "1", QDate(2024, 2, 1), "A", {}, {} }, k);
    proxteste::ficha(db(), emp, F { "1", QDate(2024, 3, 1), "I", {}, QDate(2025, 12, 30) }, k);
    // The next periodic falls exactly on the period's end plus a year, 31/12/2025, and is not
    // counted for the next year, while 30/12/2025 above is. The exam itself is on the last day of
    // the period and does count in the total.
    proxteste::ficha(db(), emp, F { "1", QDate(2024, 12, 31), "A", {}, QDate(2025, 12, 31) }, k);
    // Only dismissal records: counted, none for the next year.
    proxteste::ficha(db(), emp, F { "4", QDate(2024, 5, 1), "A", {}, {} }, k);
    // Both dismissal records have an empty next periodic date. For a periodic record that counts
    // towards the next year; here the expected number is 0.
    proxteste::ficha(db(), emp, F { "4", QDate(2024, 6, 1), "A", {}, {} }, k);
    // Left out: open, outside the period, of a sector no longer registered.
    proxteste::ficha(db(), emp, F { "1", QDate(2024, 4, 1), "", {}, {} }, k);
    // This record is one day after the period and the next one is one day before it, so a limit
    // that is off by a day changes the total of 3 periodic exams.
    proxteste::ficha(db(), emp, F { "1", QDate(2025, 1, 1), "A", {}, {} }, k);
    proxteste::ficha(db(), emp, F { "1", QDate(2023, 12, 31), "A", {}, {} }, k);
    // No other record here has type "0". If the record with the unknown sector were kept, it would
    // add a fourth row and break the size check below.
    const int semSetor = proxteste::ficha(db(), emp, F { "0", QDate(2024, 4, 1), "A", {}, {} }, k);
    Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET ID_SETOR = :S WHERE ID_FICHA = :F"),
        { { QStringLiteral("S"), k.setor + 1000 }, { QStringLiteral("F"), semSetor } });
    // The end day counts whatever the hour.
    const int tarde = proxteste::ficha(db(), emp, F { "2", QDate(2024, 12, 31), "A", {}, {} }, k);
    // Puts a time of day into DATA_EXAME. A filter that compared with midnight of 31/12/2024 would
    // lose this record, and with it the whole MUDANÇA row, because it is the only one of type "2".
    Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET DATA_EXAME = :D WHERE ID_FICHA = :F"),
        { { QStringLiteral("D"), QDateTime(QDate(2024, 12, 31), QTime(16, 30)) }, { QStringLiteral("F"), tarde } });

    RA::Pedido p = pedido(k.id);
    p.complementar = false;
    const RA::Resultado r = RA::processa(db(), p);
    EXPECT_TRUE(r.existeClinico);
    EXPECT_FALSE(r.existeComplementar);
    ASSERT_EQ(r.clinico.size(), 3);
    const RA::Linha* per = linha(r.clinico, QStringLiteral("PERIÓDICO"));
    ASSERT_TRUE(per);
    EXPECT_EQ(per->descSetor, QStringLiteral("SETOR ALFA"));
    EXPECT_EQ(per->totalExames, 3);
    EXPECT_EQ(per->totalAptos, 2);
    EXPECT_EQ(per->totalInaptos, 1);
    // Two of the three periodic records count: the one with no next date and the one of
    // 30/12/2025.
    EXPECT_EQ(per->totalAnoSeguinte, 2);
    // The percentage is the unfit share: 1 of 3, rounded to 33.33.
    EXPECT_DOUBLE_EQ(per->percentual, 33.33);
    const RA::Linha* dem = linha(r.clinico, QStringLiteral("DEMISSIONAL"));
    ASSERT_TRUE(dem);
    EXPECT_EQ(dem->totalExames, 2);
    EXPECT_EQ(dem->totalAnoSeguinte, 0);
    ASSERT_TRUE(linha(r.clinico, QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS")));

    // A period without records gives nothing.
    p.inicio = QDate(2030, 1, 1);
    p.fim = QDate(2030, 12, 31);
    // The same request is used again with other dates, and an empty period must clear both the
    // flag and the rows.
    const RA::Resultado vazio = RA::processa(db(), p);
    EXPECT_FALSE(vazio.existeClinico);
    EXPECT_TRUE(vazio.clinico.isEmpty());
}

TEST_F(RelatorioAnualDb, ComplementaryResultsExternalsScopeAndTheMonthsOfTheGroup)
{
    const proxteste::Cliente k = proxteste::cliente(db(), QStringLiteral("BETA"));
    const int grupo = proxteste::grupoDoAno(db(), k, 2024, QStringLiteral("1"));
    proxteste::tipoExame(db(), QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), 10);
    proxteste::tipoExame(db(), QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"), 10);
    proxteste::tipoExame(db(), QStringLiteral("RXT"), QStringLiteral("RAIO X"), 10);
    // The two numbers are months: 6 after an admission exam and 12 after a periodic one. They are
    // added to the date of the exam to decide whether it falls due again before the limit.
    proxteste::exameNoGrupo(db(), grupo, QStringLiteral("HEM"), 6, 12);
    proxteste::exameNoGrupo(db(), grupo, QStringLiteral("AUD"), 6, 24);
    const int emp = proxteste::empregado(db(), k, QStringLiteral("JOSE"), QDate(2020, 1, 1));
    using F = proxteste::Ficha;
    const int adm = proxteste::ficha(db(), emp, F { "0", QDate(2024, 3, 1), "A", {}, {} }, k);
    const int per = proxteste::ficha(db(), emp, F { "1", QDate(2024, 5, 1), "A", {}, {} }, k);
    // The record itself is unfit, yet its HEM result below counts as normal. The complementary
    // part judges the result of the exam, not the outcome of the record that holds it.
    const int mud = proxteste::ficha(db(), emp, F { "2", QDate(2024, 7, 1), "I", {}, {} }, k);
    // HEM: admission +6 and periodic +12 are before 31/12/2025; the change
    // of risks never counts. Normal, abnormal, external normal.
    resultado(adm, QStringLiteral("HEM"), QDate(2024, 3, 1), QStringLiteral("N"));
    // The letter "A" has opposite meanings in the two tables: in a record it means fit, in an exam
    // result it means abnormal. This exam is the one counted in totalInaptos although its record
    // is fit.
    resultado(per, QStringLiteral("HEM"), QDate(2024, 5, 1), QStringLiteral("A"));
    resultado(mud, QStringLiteral("HEM"), QDate(2024, 7, 1), QStringLiteral("E"));
    // AUD periodic +24 months is past the limit; admission +6 is not.
    resultado(per, QStringLiteral("AUD"), QDate(2024, 5, 1), QStringLiteral("N"));
    // An external result with "D" in RESULTADO_EXTERNO. It adds to the total and, through the
    // admission's 6 months, to the next year, but to neither the normal nor the abnormal count.
    resultado(adm, QStringLiteral("AUD"), QDate(2024, 3, 1), QStringLiteral("E"), QStringLiteral("D"));
    // RXT has no row in the group: 0 months, the periodic counts.
    resultado(per, QStringLiteral("RXT"), QDate(2024, 5, 2), QStringLiteral("A"));

    RA::Pedido p = pedido(k.id);
    p.clinico = false;
    // Without the external exams parameter the "E" results are left out.
    RA::Resultado r = RA::processa(db(), p);
    ASSERT_TRUE(r.existeComplementar);
    const RA::Linha* hem = linha(r.complementar, QStringLiteral("HEMOGRAMA"));
    ASSERT_TRUE(hem);
    // Three HEM results are stored, and the "E" one is not counted while the parameter is off,
    // which leaves "N" and "A".
    EXPECT_EQ(hem->totalExames, 2);

    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_EXAMES_EXTERNOS_PCMSO = 1"));
    // The parameter is read again on this call: the request is unchanged and the HEM total goes
    // from 2 to 3. The assignment also replaces the rows that hem pointed into, so hem must be set
    // again before it is used.
    r = RA::processa(db(), p);
    // One row for each of HEM, AUD and RXT. They were created with HEM first, so the order checked
    // below comes from the description and not from the order of entry.
    ASSERT_EQ(r.complementar.size(), 3);
    // By exam description.
    EXPECT_EQ(r.complementar[0].descTipoExame, QStringLiteral("AUDIOMETRIA"));
    EXPECT_EQ(r.complementar[2].descTipoExame, QStringLiteral("RAIO X"));
    hem = &r.complementar[1];
    EXPECT_EQ(hem->totalExames, 3);
    EXPECT_EQ(hem->totalAptos, 2); // "N" and "E" with an empty external result
    EXPECT_EQ(hem->totalInaptos, 1);
    // The admission falls due on 01/09/2024 and the periodic on 01/05/2025, both before
    // 31/12/2025. The change of risks is in the total but not here.
    EXPECT_EQ(hem->totalAnoSeguinte, 2);
    EXPECT_DOUBLE_EQ(hem->percentual, 33.33);
    const RA::Linha& aud = r.complementar[0];
    EXPECT_EQ(aud.totalExames, 2);
    EXPECT_EQ(aud.totalAptos, 1); // the external "D" is neither
    EXPECT_EQ(aud.totalInaptos, 0);
    // Admission plus 6 months is 01/09/2024 and counts; periodic plus 24 months is 01/05/2026 and
    // does not.
    EXPECT_EQ(aud.totalAnoSeguinte, 1);
    EXPECT_EQ(r.complementar[2].totalAnoSeguinte, 1);

    // A record whose function is in no group of the latest base year is
    // left out of the complementary part.
    const int outraFuncao = zktest::makeFunction(db(), k.id);
    // Moves the periodic record, which holds one result of each exam. HEM and AUD keep rows
    // through the other records, but RXT had no other result and its row disappears, so 3 rows
    // become 2.
    Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET ID_FUNCAO = :F WHERE ID_FICHA = :K"),
        { { QStringLiteral("F"), outraFuncao }, { QStringLiteral("K"), per } });
    r = RA::processa(db(), p);
    EXPECT_EQ(r.complementar.size(), 2);
}

TEST_F(RelatorioAnualDb, TheClientBlockFormatsTheDocumentByItsLengthAndThePostcode)
{
    struct Caso {
        const char* documento;
        const char* esperado;
    };
    // Eleven digits take the CPF mask and fourteen take the CNPJ mask. The values are stored as
    // bare digits; the punctuation is added when the report data is built.
    const Caso casos[] = { { "12345678909", "123.456.789-09" }, { "11222333000181", "11.222.333/0001-81" } };
    for (const Caso& c : casos) {
        const proxteste::Cliente k = proxteste::cliente(db(), QString::fromLatin1(c.documento),
            { { "CNPJ_CPF", c.documento }, { "CEP", "01310100" }, { "TELEFONE", "(11) 3333-4444" } });
        const int emp = proxteste::empregado(db(), k, QStringLiteral("ANA"), QDate(2020, 1, 1));
        // The client's data travels on the result rows, so at least one record is needed: with no
        // row there would be no block to check.
        proxteste::ficha(db(), emp, proxteste::Ficha { "1", QDate(2024, 2, 1), "A", {}, {} }, k);
        const RA::Resultado r = RA::processa(db(), pedido(k.id));
        // The clients of both turns stay in the database, so a single row also shows that the
        // request is limited to its own client.
        ASSERT_EQ(r.clinico.size(), 1);
        EXPECT_EQ(r.clinico[0].cnpj, QLatin1String(c.esperado));
        EXPECT_EQ(r.clinico[0].cep, QStringLiteral("01310-100"));
    }
}

// Covers the way from stored records to the printed pages: processa counts, the caller fills the
// footer, and relatorio lays both out. The whole text is compared with a stored reference, so a
// change to the data below changes the reference too.
TEST_F(RelatorioAnualDb, TheReportOfASmallClient)
{
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_EXAMES_EXTERNOS_PCMSO = 1"));
    const proxteste::Cliente k = proxteste::cliente(db(), QStringLiteral("GAMA INDUSTRIA"),
        { { "CNPJ_CPF", "11222333000181" }, { "CEP", "01310100" }, { "CNAE", "2511000" },
            { "TELEFONE", "(11) 3333-4444 / (11) 95555-6666 r. 12" }, { "ENDERECO", "RUA UM, 10" },
            { "BAIRRO", "CENTRO" } });
    const int grupo = proxteste::grupoDoAno(db(), k, 2024, QStringLiteral("1"));
    proxteste::tipoExame(db(), QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), 10);
    proxteste::exameNoGrupo(db(), grupo, QStringLiteral("HEM"), 6, 12);
    const int emp = proxteste::empregado(db(), k, QStringLiteral("LUIZ"), QDate(2020, 1, 1));
    using F = proxteste::Ficha;
    const int a = proxteste::ficha(db(), emp, F { "0", QDate(2024, 2, 1), "A", {}, {} }, k);
    // Of the two periodic records this one is unfit, which gives 50 per cent. Its next date,
    // 01/08/2025, is before 31/12/2025 and counts for the next year.
    const int b = proxteste::ficha(db(), emp, F { "1", QDate(2024, 8, 1), "I", {}, QDate(2025, 8, 1) }, k);
    proxteste::ficha(db(), emp, F { "4", QDate(2024, 11, 1), "A", {}, {} }, k);
    resultado(a, QStringLiteral("HEM"), QDate(2024, 2, 1), QStringLiteral("N"));
    resultado(b, QStringLiteral("HEM"), QDate(2024, 8, 1), QStringLiteral("A"));
    const int d = proxteste::ficha(db(), emp, F { "1", QDate(2024, 9, 1), "A", {}, {} }, k);
    // With this result HEMOGRAMA has three, one of them abnormal, so the complementary page has a
    // percentage of 33.33.
    resultado(d, QStringLiteral("HEM"), QDate(2024, 9, 1), QStringLiteral("N"));

    const RA::Resultado r = RA::processa(db(), pedido(k.id));
    RA::Rodape rp;
    rp.nomeEmpresa = QStringLiteral("CLINICA-RUA DOIS-CENTRO-SAO PAULO-SP-1140000000");
    rp.nome = QStringLiteral("DRA. MARIA");
    // The footer's postcode is given already formatted, by the same module's formataCEP.
    rp.cep = RA::formataCEP(QStringLiteral("01000000"));
    rp.crm = QStringLiteral("12345");
    // The period is passed as text, apart from the dates used for counting, so the caller must
    // keep the two in step. The last two flags ask for the clinical and the complementary page.
    const auto rel = RA::relatorio(r, QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), rp, true, true);
    zktest::confereReferencia(QStringLiteral("tests/documents/golden"), QStringLiteral("RelatorioAnual"), rel.dump());
    // The client's telephone field holds two numbers and an extension; the extension must not
    // reach the print.
    EXPECT_FALSE(rel.dump().contains(QStringLiteral("r. 12")));

    // Only the complementary page when the clinical one is not asked.
    const auto so = RA::relatorio(r, QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"), rp, false, true);
    // The same result is used, with rows for both parts, so it is the flag and not a lack of data
    // that drops the page. The " - " is needed in the text looked for, because both page titles
    // begin with the same two words.
    EXPECT_FALSE(so.dump().contains(QStringLiteral("RELATÓRIO ANUAL - ")));
    EXPECT_TRUE(so.dump().contains(QStringLiteral("RELATÓRIO ANUAL DE EXAMES COMPLEMENTARES")));
}

} // namespace

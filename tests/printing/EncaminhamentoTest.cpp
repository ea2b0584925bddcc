// The rules of the printouts that send the employee of a saved record
// elsewhere, over a real database: the clinical-exam authorisation's row
// (the pending exams in three columns of five, the dates by the exam type
// and the hidden consultation, the accredited clinic by its id, the
// document line), the standing observation written only when changed; the
// referral guide (each exam offered once, the clinical row by the exam type,
// one group per destination taken by its id, the age, document and client
// texts, the observation over the destination's note); the exam request's
// groupings; the delivered exams' presets, period checks and records.
#include "printing/AutorizacaoClinico.h"
#include "printing/AutorizacaoExames.h"
#include "printing/ExamesEntregues.h"
#include "printing/PedidoExame.h"

#include "ClinicaTeste.h"
#include "FichaImpressaoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

// Adds to the record fixture a letterhead and helpers for exam types and pending exams. The tests
// write rows first and call contexto() afterwards, because the functions under test work from the
// context they are given.
class EncaminhamentoTest : public zktest::impressao::FichaImpressaoTest {
protected:
    void SetUp() override
    {
        // The base goes first: timbre() needs its open database and edits a CLINICA row that must
        // already exist.
        FichaImpressaoTest::SetUp();
        timbre();
    }
    // The clinic's letterhead at another address, saved as "Cadastro de Empresa" saves it.
    void timbre() { zktest::impressao::cadastraClinica(db(), { { "ENDERECO", "RUA DO TIMBRE, 7" } }); }
    // An exam type of the clinic; `convenio` 0 leaves it without destination.
    void tipo(const QString& codigo, const QString& descricao, int convenio = 0, int laboratorial = 0)
    {
        // Matching on company and code rewrites a type that is already there, such as HEM or AUD,
        // instead of adding a second one, and lets a test call this repeatedly. Without a
        // destination the column gets a null typed as integer, not 0.
        Sql::exec(db(),
            QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                           "ID_CONVENIO, GENERICO_LABORATORIAL) VALUES (:E, 'PCMSO', :C, '.', :D, :V, :L) "
                           "MATCHING (ID_EMPRESA, CODIGO)"),
            { { "E", zktest::impressao::kEmpresa }, { "C", codigo }, { "D", descricao },
                { "V", convenio > 0 ? QVariant(convenio) : QVariant(QMetaType(QMetaType::Int)) },
                { "L", laboratorial } });
    }
    // `n` exam types "EXAME 01".. on the record, pending; the ones in `naoRealizados` with result "D".
    void exames(int f, int n, std::initializer_list<int> naoRealizados = {})
    {
        // The number is padded to two digits so that order by description equals order by number;
        // unpadded, "EXAME 10" would come before "EXAME 2". It also serves as the day of April, so
        // `n` can be at most 30.
        for (int i = 1; i <= n; ++i) {
            const QString codigo = QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0'));
            tipo(codigo, QStringLiteral("EXAME %1").arg(i, 2, 10, QLatin1Char('0')));
            const bool d = std::find(naoRealizados.begin(), naoRealizados.end(), i) != naoRealizados.end();
            exame(f, codigo.toLatin1().constData(), QDate(2024, 4, i), {}, d ? "D" : "");
        }
    }
    // Splits one column of the authorisation into its lines. Skipping empty parts makes an empty
    // column count as 0 lines; a plain split of an empty text would give one.
    static QStringList linhas(const Linha& r, int coluna)
    {
        return r.value(QStringLiteral("ExamesComplementares%1").arg(coluna))
            .toString()
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// An exam marked "D" takes up no line, so the next ones move up. With 7 exams and the third not
// performed, 01, 02, 04, 05 and 06 fill the first column and 07 opens the second. With 20, the
// five after the fifteenth are not printed.
TEST_F(EncaminhamentoTest, PendingExamsFillThreeColumnsOfFiveAndSkipTheNotPerformed)
{
    const struct {
        int exames;
        std::initializer_list<int> naoRealizados;
        int col1, col2, col3;
        const char* primeiraDaSegunda;
    } casos[] = {
        { 7, { 3 }, 5, 1, 0, "-EXAME 07" }, // six lines: five and one
        { 20, {}, 5, 5, 5, "-EXAME 06" }, // fifteen at most
        { 5, {}, 5, 0, 0, "" },
        { 2, { 1, 2 }, 0, 0, 0, "" },
    };
    for (const auto& c : casos) {
        // Each case starts without exam rows and with a record of its own; the exam types remain
        // and are simply rewritten by exames().
        Sql::exec(db(), QStringLiteral("DELETE FROM FICHA_MEDICA_EXAMES"));
        const int f = ficha();
        exames(f, c.exames, c.naoRealizados);
        // The 0 stands for no accredited clinic chosen and the false for a consultation date that
        // is shown.
        const Linha r = ProcessaAutorizacaoClinico(db(), contexto(f), 0, false);
        EXPECT_EQ(linhas(r, 1).size(), c.col1) << c.exames;
        EXPECT_EQ(linhas(r, 2).size(), c.col2) << c.exames;
        EXPECT_EQ(linhas(r, 3).size(), c.col3) << c.exames;
        // value(0) gives an empty string on an empty list, so the cases without a second column
        // compare with "" and need no branch.
        EXPECT_EQ(linhas(r, 2).value(0), QString::fromUtf8(c.primeiraDaSegunda)) << c.exames;
    }
}

// The two dates are independent: hiding the consultation leaves the next periodic date alone, and
// a dismissal (type "4") loses the next date whether or not the consultation is shown.
TEST_F(EncaminhamentoTest, TheDatesFollowTheExamTypeAndTheHiddenConsultation)
{
    const struct {
        const char* tipoExame;
        bool ocultar;
        bool consulta, proximo;
    } casos[] = {
        { "1", false, true, true }, // periodic
        { "4", false, true, false }, // a dismissal has no next periodic exam
        { "1", true, false, true }, // the consultation date hidden
        { "4", true, false, false },
    };
    for (const auto& c : casos) {
        const int f = ficha({ { "TIPO_EXAME", c.tipoExame } });
        const Linha r = ProcessaAutorizacaoClinico(db(), contexto(f), 0, c.ocultar);
        // A date that is left out is compared with an invalid QDate, which toDate() also gives for
        // a missing or empty value; the test does not tell these two apart.
        EXPECT_EQ(r.value(QStringLiteral("DataConsulta")).toDate(), c.consulta ? QDate(2024, 5, 2) : QDate())
            << c.tipoExame << c.ocultar;
        EXPECT_EQ(r.value(QStringLiteral("DataProxPeriodico")).toDate(), c.proximo ? QDate(2025, 5, 2) : QDate())
            << c.tipoExame << c.ocultar;
    }
}

// Two clinics share a name and differ in address and telephone, so only a lookup by id can tell
// them apart.
TEST_F(EncaminhamentoTest, TheAccreditedClinicIsTakenByItsIdAmongNamesakes)
{
    const int a = zktest::makeClient(db(),
        { { "RAZAO_SOCIAL", "CLÍNICA PARCEIRA" }, { "COORDENACAO_TIPO", 2 }, { "ENDERECO", "RUA A, 1" },
            { "BAIRRO", "CENTRO" }, { "TELEFONE", "1111" } });
    const int b = zktest::makeClient(db(),
        { { "RAZAO_SOCIAL", "CLÍNICA PARCEIRA" }, { "COORDENACAO_TIPO", 2 }, { "ENDERECO", "AV. B, 2" },
            { "BAIRRO", "JARDIM" }, { "TELEFONE", "2222" } });
    // Inactive, so it must not be listed even though its type is the right one; the next client is
    // excluded for the opposite reason, a type other than 2.
    zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ANTIGA PARCEIRA" }, { "COORDENACAO_TIPO", 2 }, { "ATIVO", "N" } });
    zktest::makeClient(db(), { { "RAZAO_SOCIAL", "AAA NÃO PARCEIRA" }, { "COORDENACAO_TIPO", 1 } });
    const QVector<Credenciado> l = credenciados(db());
    // Stops here if the filter lets in or loses a clinic, because the ids below are read by index.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].id, a);
    EXPECT_EQ(l[1].id, b);
    const int f = ficha();
    // The second namesake is chosen: a search by name could stop at the first and print "RUA A,
    // 1".
    const Linha r = ProcessaAutorizacaoClinico(db(), contexto(f), b, false);
    EXPECT_EQ(r.value(QStringLiteral("Credenciado")).toString(), QStringLiteral("CLÍNICA PARCEIRA"));
    // The street and the district are joined by a dash into one field.
    EXPECT_EQ(r.value(QStringLiteral("CredenciadoEndereco")).toString(), QStringLiteral("AV. B, 2 - JARDIM"));
    EXPECT_EQ(r.value(QStringLiteral("CredenciadoFone")).toString(), QStringLiteral("2222"));
    // No clinic registered: its fields are empty.
    const Linha vazio = ProcessaAutorizacaoClinico(db(), contexto(f), 0, false);
    EXPECT_TRUE(vazio.value(QStringLiteral("Credenciado")).toString().isEmpty());
    // The employee's part of the row does not depend on the clinic and is filled even without one.
    EXPECT_EQ(vazio.value(QStringLiteral("Nome")).toString(), QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(vazio.value(QStringLiteral("NomeFuncao")).toString(), QStringLiteral("SOLDADOR"));
}

// The RG wins when it is not blank, and a single space counts as blank. The last case still has
// series and state on the employee, so these alone must not produce a CTPS line.
TEST_F(EncaminhamentoTest, TheDocumentLineTakesRgThenCpfThenCtps)
{
    const struct {
        const char *rg, *cpf, *ctps;
        const char* documento;
    } casos[] = {
        { "123456789", "12345678909", "777", "RG: 123456789 SSP" },
        { "", "12345678909", "777", "CPF: 123.456.789-09" },
        { " ", "", "777", "CTPS: 777 S-12-SP" },
        { "", "", "", "" },
    };
    const int f = ficha();
    for (const auto& c : casos) {
        // The employee's row is changed in place and the same record is read again for each case,
        // so the new documents arrive through contexto().
        Sql::exec(db(),
            QStringLiteral("UPDATE EMPREGADO SET RG = :R, CPF = :C, CTPS = :T, CTPS_SERIE = '12', CTPS_ESTADO = 'SP' "
                           "WHERE CODIGO = :E"),
            { { "R", QString::fromLatin1(c.rg) }, { "C", QString::fromLatin1(c.cpf) },
                { "T", QString::fromLatin1(c.ctps) }, { "E", empregado } });
        EXPECT_EQ(ProcessaAutorizacaoClinico(db(), contexto(f), 0, false).value(QStringLiteral("Documento")).toString(),
            QString::fromUtf8(c.documento))
            << c.rg << "/" << c.cpf << "/" << c.ctps;
    }
}

// A trigger that divides by zero makes each update of the parameters fail. That proves the
// unchanged case sends no update at all, which a return value alone could not show.
TEST_F(EncaminhamentoTest, TheObservationIsWrittenOnlyWhenChangedAndAFailureIsThrown)
{
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET OBS_AUTORIZACAO_EXAME_CLINICO = 'TRAZER DOCUMENTO'"));
    // The text as loaded is kept because the save compares the new text with it to decide whether
    // there is anything to write.
    const QString carregada = obsAutorizacaoClinico(db());
    ASSERT_EQ(carregada, QStringLiteral("TRAZER DOCUMENTO"));
    // Every write of the parameters fails from now on.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER TESTE_PARAMETROS_FALHA FOR PARAMETROS_GERAIS BEFORE UPDATE AS "
                       "DECLARE X INTEGER; BEGIN X = 1 / 0; END"));
    // Unchanged: nothing written, so nothing fails.
    EXPECT_FALSE(gravaObsAutorizacaoClinico(db(), carregada, carregada));
    // Changed: the failure reaches the caller and the stored text stays.
    EXPECT_THROW(gravaObsAutorizacaoClinico(db(), QStringLiteral("JEJUM DE 8 HORAS"), carregada), zk::Error);
    // Read from the database again: the failed save must not have left the new text behind.
    EXPECT_EQ(obsAutorizacaoClinico(db()), carregada);
    // Removed before the successful save, which would otherwise fail like the one above.
    Sql::exec(db(), QStringLiteral("DROP TRIGGER TESTE_PARAMETROS_FALHA"));
    EXPECT_TRUE(gravaObsAutorizacaoClinico(db(), QStringLiteral("JEJUM DE 8 HORAS"), carregada));
    const int f = ficha();
    // The context is read after the save, and the new text reaches the printout's OBS_ASO field.
    EXPECT_EQ(ProcessaAutorizacaoClinico(db(), contexto(f), 0, false).value(QStringLiteral("OBS_ASO")).toString(),
        QStringLiteral("JEJUM DE 8 HORAS"));
}

// Lists the exams the referral screen can offer. HEM is on the record twice with different dates
// and appears once; AUD has no destination and is offered with id 0.
TEST_F(EncaminhamentoTest, EachExamIsOfferedOnceWithItsDestinationAndTheClinicalRowLast)
{
    convenio(1, QStringLiteral("LABORATÓRIO ALFA"), QStringLiteral("RUA UM, 10"));
    tipo(QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA COMPLETO"), 1, 1);
    // This type carries the clinical exam's destination: the last row is named PERIÓDICO, as the
    // record is periodic, and points to destination 1.
    tipo(QStringLiteral("PER"), QStringLiteral("PERIÓDICO"), 1);
    const int f = ficha();
    exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 21));
    exame(f, "HEM", QDate(2024, 4, 22)); // held twice
    exame(f, "AUD", QDate(2024, 4, 23));
    const QVector<ExameEncaminhado> l = examesEncaminhamento(db(), contexto(f));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].descExame, QStringLiteral("AUDIOMETRIA TONAL"));
    EXPECT_EQ(l[0].idConvenio, 0);
    EXPECT_EQ(l[1].descExame, QStringLiteral("HEMOGRAMA COMPLETO"));
    EXPECT_EQ(l[1].idConvenio, 1);
    EXPECT_EQ(l[1].encaminhamento, QStringLiteral("LABORATÓRIO ALFA"));
    EXPECT_TRUE(l[1].laboratorial);
    // 'O' marks the clinical row and 'C' an exam taken from the record.
    EXPECT_EQ(l[2].tipo, QLatin1Char('O'));
    EXPECT_EQ(l[2].descExame, QStringLiteral("PERIÓDICO"));
    EXPECT_EQ(l[2].idConvenio, 1);
    // A sporadic record has no clinical row.
    const int g = ficha({ { "TIPO_EXAME", "6" } });
    exame(g, "AUD", QDate(2024, 4, 23));
    const QVector<ExameEncaminhado> s = examesEncaminhamento(db(), contexto(g));
    // Only AUD is left: for type "6" no clinical row is added after the exams.
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].tipo, QLatin1Char('C'));
}

TEST_F(EncaminhamentoTest, TheGuideGroupsByDestinationTakenByItsId)
{
    // Two destinations of one name: each exam keeps its own address.
    convenio(1, QStringLiteral("LABORATÓRIO ALFA"), QStringLiteral("RUA UM, 10"), QStringLiteral("LEVAR PEDIDO"));
    // Same name as destination 1 but another street and no note, so a mix-up by name shows both in
    // the address and in the observation.
    convenio(2, QStringLiteral("LABORATÓRIO ALFA"), QStringLiteral("RUA DOIS, 20"));
    convenio(3, QStringLiteral("IMAGEM BETA"), QStringLiteral("AV. TRÊS, 30"));
    const int f = ficha();
    const Contexto ctx = contexto(f);
    // The list is built by hand, as after ticking on the screen: ticked or not, exam, destination
    // name, destination id. The other fields keep their defaults.
    QVector<ExameEncaminhado> l(5);
    l[0] = { true, QStringLiteral("HEMOGRAMA"), QStringLiteral("LABORATÓRIO ALFA"), 2 };
    l[1] = { true, QStringLiteral("GLICEMIA"), QStringLiteral("LABORATÓRIO ALFA"), 2 };
    l[2] = { true, QStringLiteral("RAIO X"), QStringLiteral("IMAGEM BETA"), 3 };
    l[3] = { true, QStringLiteral("AUDIOMETRIA"), QString(), 0 };
    l[4] = { false, QStringLiteral("ESPIROMETRIA"), QStringLiteral("IMAGEM BETA"), 3 };
    l.push_back(l[0]); // the same exam ticked twice for one destination
    // Six entries go in and four rows come out: the unticked ESPIROMETRIA is left out and the
    // repeated HEMOGRAMA is printed once.
    const QVector<Linha> r = montaAutorizacao(db(), ctx, l, QString(), QDate(2024, 5, 2), QString());
    QStringList vistos;
    for (const Linha& x : r)
        vistos << x.value(QStringLiteral("Encaminhamento")).toString() + QLatin1Char('|')
                + x.value(QStringLiteral("TipoExame")).toString() + QLatin1Char('|')
                + x.value(QStringLiteral("EncaminhaEndereco")).toString();
    // Ordered by destination and then by exam, so the one without a destination comes first, with
    // an empty address. Both rows of LABORATÓRIO ALFA show RUA DOIS because their id is 2,
    // although destination 1 has the same name.
    EXPECT_EQ(vistos,
        (QStringList { QStringLiteral("|AUDIOMETRIA|"),
            QStringLiteral("IMAGEM BETA|RAIO X|AV. TRÊS, 30 - CENTRO - SÃO PAULO-SP"),
            QStringLiteral("LABORATÓRIO ALFA|GLICEMIA|RUA DOIS, 20 - CENTRO - SÃO PAULO-SP"),
            QStringLiteral("LABORATÓRIO ALFA|HEMOGRAMA|RUA DOIS, 20 - CENTRO - SÃO PAULO-SP") }));
    EXPECT_EQ(r[2].value(QStringLiteral("Telefone")).toString(), QStringLiteral("(11) 4000-2"));
    // The place and date line is filled even on the row without a destination; it has no space
    // after the comma.
    EXPECT_EQ(r[0].value(QStringLiteral("LocalData")).toString(), QStringLiteral("SÃO PAULO,2 de maio de 2024."));
    // Nothing ticked: no rows.
    for (ExameEncaminhado& x : l)
        x.sel = false;
    // An empty result and not an error is what the caller gets when nothing is ticked.
    EXPECT_TRUE(montaAutorizacao(db(), ctx, l, QString(), QDate(2024, 5, 2), QString()).isEmpty());
    // The observation goes over the note of the row's destination, by its id.
    const VariaveisEncaminhamento v = variaveisEncaminhamento(db(), ctx);
    // An observation of spaces counts as empty and leaves only the destination's note, with no
    // blank line above it.
    EXPECT_EQ(variavelEncaminhamento(v, QStringLiteral("OBS"), QStringLiteral("  "), 1)->toString(),
        QStringLiteral("LEVAR PEDIDO"));
    EXPECT_EQ(variavelEncaminhamento(v, QStringLiteral("OBS"), QStringLiteral("EM JEJUM"), 1)->toString(),
        QStringLiteral("EM JEJUM\nLEVAR PEDIDO"));
    // Destination 2 has no note, yet the line break after the observation stays; a change that
    // trims it alters the printed text.
    EXPECT_EQ(variavelEncaminhamento(v, QStringLiteral("OBS"), QStringLiteral("EM JEJUM"), 2)->toString(),
        QStringLiteral("EM JEJUM\n"));
    EXPECT_EQ(variavelEncaminhamento(v, QStringLiteral("Telefone"), {}, 0)->toString(),
        QStringLiteral("TELEFONE: (11) 5555-0000"));
    EXPECT_EQ(variavelEncaminhamento(v, QStringLiteral("CEP_Cidade_Estado"), {}, 0)->toString(),
        QStringLiteral("SÃO PAULO-01310-100-SP"));
    // A name these variables do not answer gives no value at all, which a caller can tell apart
    // from an empty text.
    EXPECT_FALSE(variavelEncaminhamento(v, QStringLiteral("Local_Data"), {}, 0));
}

// The current date is a parameter, so the result does not depend on the clock. Someone born on 3
// May 2023 is one day short of a year on 2 May 2024 and gets an empty text; born on 2 May 2023
// gives "1 ano.", in the singular. Future and null dates also give an empty text.
TEST_F(EncaminhamentoTest, TheAgeTextCountsWholeYears)
{
    const QDate hoje(2024, 5, 2);
    const struct {
        QDate nascimento;
        const char* texto;
    } casos[] = { { QDate(2024, 5, 2), "" }, { QDate(2025, 1, 1), "" }, { QDate(2023, 5, 3), "" },
        { QDate(2023, 5, 2), "1 ano." }, { QDate(2022, 5, 2), "2 anos." }, { QDate(1980, 2, 3), "44 anos." },
        { QDate(), "" } };
    for (const auto& c : casos)
        EXPECT_EQ(idadeTexto(c.nascimento, hoje), QString::fromUtf8(c.texto)) << c.nascimento.toString().toStdString();
}

// The guide has its own document rule, different from the authorisation's: the foreign document
// comes first, and there is no CPF step between RG and CTPS. The RG is also written differently,
// as "RG: 123/SSP-SP".
TEST_F(EncaminhamentoTest, TheDocumentAndTheClientOfTheGuide)
{
    const struct {
        const char *estrangeiro, *doc, *rg, *ctps;
        const char* documento;
    } casos[] = {
        { "S", "PASSAPORTE X1", "123", "777", "PASSAPORTE X1" }, // foreign, whatever the RG
        { "N", "PASSAPORTE X1", "123", "777", "RG: 123/SSP-SP" },
        { "", "", " ", "777", "CTPS: 777" },
        { "N", "", "", "", "" },
    };
    // Only "S" makes the foreign document count; the second case has one filled in but is marked
    // "N", so its RG is printed.
    for (const auto& c : casos) {
        const Linha e = { { "ESTRANGEIRO", QString::fromLatin1(c.estrangeiro) },
            { "ESTRANGEIRO_DOC", QString::fromLatin1(c.doc) }, { "RG", QString::fromLatin1(c.rg) },
            { "RG_ORGAO_EXPEDIDOR", "SSP" }, { "RG_ESTADO", "SP" }, { "CTPS", QString::fromLatin1(c.ctps) } };
        EXPECT_EQ(documentoEncaminhamento(e), QString::fromUtf8(c.documento)) << c.estrangeiro << c.rg;
    }
    const int f = ficha();
    Contexto ctx = contexto(f);
    EXPECT_EQ(nomeClienteImpressao(ctx, QStringLiteral("PARTICULAR")), QStringLiteral("ALFA METALÚRGICA LTDA"));
    // The client's name now equals the one passed in, so the name typed on the employee is printed
    // instead, with an underscore in front. Only the copy in memory changes, not the database.
    ctx.cliente[QStringLiteral("RAZAO_SOCIAL")] = QStringLiteral("PARTICULAR");
    ctx.empregado[QStringLiteral("NOME_CLIENTE")] = QStringLiteral("PADARIA DO ZÉ");
    EXPECT_EQ(nomeClienteImpressao(ctx, QStringLiteral("PARTICULAR")), QStringLiteral("_PADARIA DO ZÉ"));
}

// One set of exams is laid out in three ways. HEM and GLI go to destination 1 and are laboratory
// exams, RXT goes to destination 2, and ACU and AUD have no destination.
TEST_F(EncaminhamentoTest, TheRequestGroupsByDestinationOrCategory)
{
    convenio(1, QStringLiteral("LABORATÓRIO ALFA"), QStringLiteral("RUA UM, 10"));
    convenio(2, QStringLiteral("IMAGEM BETA"), QStringLiteral("AV. DOIS, 20"));
    tipo(QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA COMPLETO"), 1, 1);
    tipo(QStringLiteral("GLI"), QStringLiteral("GLICEMIA"), 1, 1);
    tipo(QStringLiteral("RXT"), QStringLiteral("RAIO X DE TÓRAX"), 2);
    tipo(QStringLiteral("ACU"), QStringLiteral("ACUIDADE VISUAL"));
    tipo(QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA TONAL"));
    const int f = ficha();
    for (const char* c : { "HEM", "GLI", "RXT", "ACU", "AUD" })
        exame(f, c, QDate(2024, 4, 20));
    exame(f, "HEM", QDate(2024, 4, 25)); // one row per exam code
    const Contexto ctx = contexto(f);
    const QVector<ExamePedido> exames = examesPedido(db(), ctx);
    // Six exam rows were saved, and the second HEM is merged into the first.
    ASSERT_EQ(exames.size(), 5);
    // Runs one grouping and collects a single field from each row, so the number of strings is
    // also the number of rows.
    const auto chaves = [&](AgrupamentoPedido a, const char* campo) {
        QStringList s;
        for (const Linha& l : montaPedido(ctx, exames, a, QDate(2024, 5, 2), QString()))
            s << l.value(QString::fromLatin1(campo)).toString();
        return s;
    };
    EXPECT_EQ(chaves(AgrupamentoPedido::Nenhum, "TipoExame"),
        (QStringList { QStringLiteral("ACUIDADE VISUAL"), QStringLiteral("AUDIOMETRIA TONAL"),
            QStringLiteral("GLICEMIA"), QStringLiteral("HEMOGRAMA COMPLETO"), QStringLiteral("RAIO X DE TÓRAX") }));
    // The exams without destination form one group with an empty name.
    EXPECT_EQ(chaves(AgrupamentoPedido::Convenio, "NomeConvenio"),
        (QStringList { QString(), QStringLiteral("IMAGEM BETA"), QStringLiteral("LABORATÓRIO ALFA") }));
    // Each group gives one row, and its TipoExame is the group's first exam by description:
    // ACUIDADE VISUAL stands before AUDIOMETRIA TONAL, and GLICEMIA before HEMOGRAMA COMPLETO.
    EXPECT_EQ(chaves(AgrupamentoPedido::Convenio, "TipoExame"),
        (QStringList {
            QStringLiteral("ACUIDADE VISUAL"), QStringLiteral("RAIO X DE TÓRAX"), QStringLiteral("GLICEMIA") }));
    // The category comes from the exam type's laboratory flag: set for HEM and GLI, and 0 for the
    // other three, which makes two groups.
    EXPECT_EQ(chaves(AgrupamentoPedido::Categoria, "Categoria"),
        (QStringList { QStringLiteral("GENERICO"), QStringLiteral("LABORATORIAL") }));
    // Without grouping the employee's data is repeated on each of the five rows.
    EXPECT_EQ(chaves(AgrupamentoPedido::Nenhum, "Idade"), QStringList(5, QStringLiteral("44 anos.")));
}

// The weekly period runs from the Sunday on or before the day to the Thursday after that Sunday. A
// Sunday must therefore start its own week, although Qt numbers it 7, and on a Saturday the period
// has already ended. The fortnight ends on the 15th even when the day is later, and the month ends
// on its real last day.
TEST_F(EncaminhamentoTest, TheDeliveredExamsPresets)
{
    using P = PeriodoEntregues;
    const struct {
        P p;
        QDate hoje, inicio, fim;
    } casos[] = {
        { P::Semanal, QDate(2024, 5, 1), QDate(2024, 4, 28), QDate(2024, 5, 2) }, // a Wednesday: Sunday to Thursday
        { P::Semanal, QDate(2024, 4, 28), QDate(2024, 4, 28), QDate(2024, 5, 2) }, // the Sunday itself
        { P::Semanal, QDate(2024, 5, 4), QDate(2024, 4, 28), QDate(2024, 5, 2) }, // Saturday
        { P::Quinzenal, QDate(2024, 2, 20), QDate(2024, 2, 1), QDate(2024, 2, 15) },
        { P::Mensal, QDate(2024, 2, 10), QDate(2024, 2, 1), QDate(2024, 2, 29) }, // leap February
        { P::Mensal, QDate(2023, 2, 10), QDate(2023, 2, 1), QDate(2023, 2, 28) },
        { P::Mensal, QDate(2024, 12, 31), QDate(2024, 12, 1), QDate(2024, 12, 31) },
    };
    for (const auto& c : casos) {
        const auto [inicio, fim] = periodoEntregues(c.p, c.hoje);
        EXPECT_EQ(inicio, c.inicio) << c.hoje.toString().toStdString();
        EXPECT_EQ(fim, c.fim) << c.hoje.toString().toStdString();
    }
}

// The check works on the two texts alone and stops at the first problem: a missing date, then an
// invalid start, an invalid end, and last the order. An untouched input mask counts as missing,
// and equal dates are a valid one-day period.
TEST_F(EncaminhamentoTest, ThePeriodTypedIsCheckedBeforeAnyQuery)
{
    const struct {
        const char *inicio, *fim;
        const char* mensagem; // empty: accepted
    } casos[] = {
        { "  /  /    ", "02/05/2024", "Favor informar data Inicial e Final" },
        { "01/05/2024", "", "Favor informar data Inicial e Final" },
        { "ab/cd/efgh", "02/05/2024", "Data Inicial inválida" }, // not a date: said, never converted
        { "31/02/2024", "02/05/2024", "Data Inicial inválida" },
        { "01/05/2024", "01/13/2024", "Data Final inválida" },
        { "03/05/2024", "02/05/2024", "Data Inicial maior que Data Final" },
        { "02/05/2024", "02/05/2024", "" },
    };
    for (const auto& c : casos) {
        // Stays empty when nothing is thrown, which is how an accepted period matches its expected
        // text.
        QString mensagem;
        try {
            validaPeriodoEntregues(QString::fromLatin1(c.inicio), QString::fromLatin1(c.fim));
        } catch (const zk::ValidationError& e) {
            mensagem = e.message();
            // The error points at the start date's field even when the end date is the wrong one.
            EXPECT_EQ(e.field(), QStringLiteral("edtDataIni"));
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.inicio << " " << c.fim;
    }
}

// The period includes both end days, and only the given client's records are listed.
TEST_F(EncaminhamentoTest, TheDeliveredRecordsOfThePeriodByName)
{
    const int outro = zktest::makeEmployee(db(), cliente, { { "NOME", "ANA SOUZA" } });
    // A comparison with midnight of the end day would lose this record, which was saved at 17:45
    // of that day.
    ficha({ { "DATA_EXAME", QDateTime(QDate(2024, 5, 2), QTime(17, 45)) } }); // the end day, in the afternoon
    ficha({ { "DATA_EXAME", QDate(2024, 4, 28) }, { "TIPO_EXAME", "0" } });
    ficha({ { "DATA_EXAME", QDate(2024, 5, 3) } }); // after the period
    zktest::makeRecord(db(), outro, { { "DATA_EXAME", QDate(2024, 4, 30) }, { "TIPO_EXAME", "4" } });
    // Another client's employee with a date inside the period; the name would sort first, so a
    // missing client filter shows at once.
    const int alheio = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO CLIENTE" } });
    zktest::makeRecord(db(), zktest::makeEmployee(db(), alheio, { { "NOME", "AAA DE OUTRO" } }),
        { { "DATA_EXAME", QDate(2024, 4, 30) } });
    const QVector<FichaEntregue> l = fichasEntregues(db(), cliente, QDate(2024, 4, 28), QDate(2024, 5, 2));
    QStringList vistos;
    for (const FichaEntregue& x : l)
        vistos << x.nome + QLatin1Char(' ') + x.dataExame.toString(QStringLiteral("dd/MM")) + QLatin1Char(' ')
                + x.tipoExame;
    // Ordered by name and then by date: the record of 28 April comes before that of 2 May although
    // it was saved after it.
    EXPECT_EQ(vistos,
        (QStringList { QStringLiteral("ANA SOUZA 30/04 4"), QStringLiteral("JOÃO DA SILVA 28/04 0"),
            QStringLiteral("JOÃO DA SILVA 02/05 1") }));
    // A period without records gives an empty list, not an error.
    EXPECT_TRUE(fichasEntregues(db(), cliente, QDate(2024, 6, 1), QDate(2024, 6, 30)).isEmpty());
}

} // namespace

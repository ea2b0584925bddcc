// The printouts the screens show, prepared by the printing rules alone and
// written to PDF with no window: the record's referral guide, clinical-exam
// authorisation, exam request and a numbered form, and the filled record
// sheet and the blank ASO of the forms without a record, read back with
// pdftotext.
#include "printing/FichaPreenchida.h"
#include "printing/MontagemImpressao.h"
#include "printing/RelatoriosFicha.h"
#include "printing/RelatoriosFormularios.h"

#include "FichaImpressaoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/Render.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ImpressaoFicha;
namespace F = FormulariosAvulsos;
namespace FP = FichaPreenchida;

namespace {

// Builds reports from the database fixture, exports them to a temporary folder and looks for
// expected texts in what pdftotext reads back. The folder belongs to the fixture object, so each
// test has its own and it is deleted with the test.
class RelatoriosEmPdfTest : public zktest::impressao::FichaImpressaoTest {
protected:
    // Pins the print time, so the printouts do not depend on the clock of the machine running the
    // test.
    Contexto ctx(int f)
    {
        Contexto c = contexto(f);
        c.impressoEm = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
        return c;
    }
    // The report as PDF, read back; its page count checked against the report's.
    QString emPdf(const zk::report::PreparedReport& r, const char* nome)
    {
        const QString pdf = pasta.filePath(QString::fromLatin1(nome) + QStringLiteral(".pdf"));
        zk::report::exportPdf(r, pdf);
        const QString texto = zktest::textoDoPdf(pdf, false);
        // pdftotext ends every page with a form feed, so their number is the number of pages in
        // the file.
        EXPECT_EQ(texto.count(QLatin1Char('\f')), r.pageCount()) << nome;
        return texto;
    }
    // Checks every expected text even after one is missing, and prints the whole extracted text
    // with each failure, since a line broken differently in the PDF is enough to make a match
    // fail.
    static void contem(const QString& texto, const std::vector<const char*>& vistos, const char* nome)
    {
        for (const char* visto : vistos)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << nome << ": " << visto << "\n--- in ---\n"
                                                                  << texto.toStdString();
    }

    QTemporaryDir pasta;
};

TEST_F(RelatoriosEmPdfTest, TheRecordsPrintoutsAreWrittenWithoutAWindow)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    ASSERT_TRUE(pasta.isValid());
    const int f = fichaEncaminhada();
    const Contexto c = ctx(f);
    // Ticks the exams of type "C" and unticks the others, whatever selection examesEncaminhamento
    // returned. The list is loaded again on each call, so one guide cannot affect the next, and
    // the date is fixed for the same reason as in ctx().
    const auto guia = [&](int copias) {
        QVector<ExameEncaminhado> exames = examesEncaminhamento(db(), c);
        for (ExameEncaminhado& x : exames)
            x.sel = x.tipo == QLatin1Char('C');
        OpcoesAutorizacao o;
        o.copias = copias;
        o.obs = QStringLiteral("EM JEJUM");
        o.hoje = QDate(2024, 5, 2);
        return relatorioAutorizacao(db(), c, exames, o);
    };
    // monta is called inside the loop, so a failure while building a report is traced to its case.
    // The lambdas capture by reference, which requires c and guia to outlive the table.
    struct Caso {
        const char* nome;
        std::function<zk::report::PreparedReport()> monta;
        int paginas;
        std::vector<const char*> vistos;
    };
    // The guide has two destinations, LABORATÓRIO ALFA and IMAGEM BETA, hence 2 pages for one copy
    // and 2 x 2 = 4 for two. The request grouped by Convenio names both destinations on a single
    // page.
    const std::vector<Caso> casos = {
        // A page per destination, a whole set per copy.
        { "guia", [&] { return guia(1); }, 2,
            { "AUTORIZAÇÃO E ENCAMINHAMENTO", "JOÃO DA SILVA", "LABORATÓRIO ALFA", "HEMOGRAMA COMPLETO", "IMAGEM BETA",
                "AV. DOIS, 20 - CENTRO - SÃO PAULO-SP", "EM JEJUM" } },
        { "guia em duas vias", [&] { return guia(2); }, 4, { "AUTORIZAÇÃO E ENCAMINHAMENTO", "IMAGEM BETA" } },
        { "autorização clínica",
            [&] {
                OpcoesAutorizacaoClinico o;
                o.tipoEmpregado = 1;
                return relatorioAutorizacaoClinico(db(), c, modeloAutorizacaoClinicoPreenchido(db(), false, 0), o);
            },
            1,
            { "AUTORIZAÇÃO PARA EXAMES", "ALFA METALÚRGICA LTDA", "JOÃO DA SILVA", "SOLDADOR", "HEMOGRAMA COMPLETO" } },
        { "pedido por convênio",
            [&] { return relatorioPedido(db(), c, AgrupamentoPedido::Convenio, QDate(2024, 5, 2), QString()); }, 1,
            { "PEDIDO DE EXAMES", "JOÃO DA SILVA", "LABORATÓRIO ALFA", "IMAGEM BETA", "AUDIOMETRIA TONAL" } },
        { "declaração de comparecimento",
            [&] { return MontagemImpressao().monta(QStringLiteral("frDelcaracaoComparecimento"), c); }, 1,
            { "DECLARAÇÃO DE COMPARECIMENTO", "JOÃO DA SILVA", "ALFA METALÚRGICA LTDA", "(PERIÓDICO)" } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const zk::report::PreparedReport r = caso.monta();
        // The expected count is checked on the prepared report; emPdf then checks that the written
        // file has as many pages as the report, so together they cover the PDF too.
        EXPECT_EQ(r.pageCount(), caso.paginas);
        contem(emPdf(r, caso.nome), caso.vistos, caso.nome);
    }
    // Nothing ticked: refused before any template is built.
    try {
        // ADD_FAILURE is reached when nothing is thrown. An exception of another type is not
        // caught here, and GoogleTest reports it as a failure of the test.
        relatorioAutorizacao(db(), c, {}, OpcoesAutorizacao {});
        ADD_FAILURE() << "an empty guide was built";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), kMensagemSemExame);
    }
    // Placed last so that it covers all the reports built above: a window still open from any of
    // them would be listed here.
    EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
}

// A sporadic record's clinical authorisation and referral guide print no
// "Exame:" line, by the record's type whatever caption the editor shows (a
// new or re-typed record's "ESPORÁDICOS (SEM ASO)", a reopened one's
// "ESPORÁDICOS").
TEST_F(RelatoriosEmPdfTest, TheSporadicRecordsExamLineGoesByTheRecordsType)
{
    // The two type "6" rows differ in the caption alone and must give the same answer. The type
    // "1" row is the control: it proves that lTituloExame does appear in the dumps, without which
    // the negative checks would pass for a misspelt name.
    const struct {
        const char* tipo;
        const char* legenda;
        bool exame;
    } casos[] = {
        { "6", "ESPORÁDICOS (SEM ASO)", false },
        { "6", "ESPORÁDICOS", false },
        { "1", "PERIÓDICO", true },
    };
    // One record serves the three cases, with its type rewritten each time. The context is built
    // after the UPDATE, so whatever it reads from the record already has the type of the case.
    const int f = fichaEncaminhada();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.legenda);
        zk::data::Sql::exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET TIPO_EXAME = :T WHERE ID_FICHA = :F"),
            { { QStringLiteral("T"), QString::fromLatin1(caso.tipo) }, { QStringLiteral("F"), f } });
        Contexto c = ctx(f);
        // Replaces the caption after the context is built, which lets the caption and the stored
        // type vary independently.
        c.editor.tipoExameFicha = QString::fromUtf8(caso.legenda);
        // Searches the report's dump instead of a PDF because lTituloExame is the name of a report
        // object, not printed text. This also spares the test the need for pdftotext.
        const QString autorizacao
            = relatorioAutorizacaoClinico(db(), c, modeloAutorizacaoClinicoPreenchido(db(), false, 0), {}).dump();
        EXPECT_EQ(autorizacao.contains(QStringLiteral("lTituloExame")), caso.exame) << autorizacao.toStdString();
        // Every exam is ticked here, since a guide with nothing selected is refused with a
        // ValidationError and would produce no dump.
        QVector<ExameEncaminhado> exames = examesEncaminhamento(db(), c);
        for (ExameEncaminhado& x : exames)
            x.sel = true;
        OpcoesAutorizacao o;
        o.hoje = QDate(2024, 5, 2);
        const QString guia = relatorioAutorizacao(db(), c, exames, o).dump();
        EXPECT_EQ(guia.contains(QStringLiteral("lTituloExame")), caso.exame);
    }
}

TEST_F(RelatoriosEmPdfTest, TheFormsWithoutARecordAreWrittenWithoutAWindow)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    ASSERT_TRUE(pasta.isValid());
    // Loaded once and used by both forms below, which is why the clinic's name is expected in each
    // of the two PDFs.
    const F::Clinica clinica = F::carregaClinica(db(), zktest::impressao::kEmpresa, zktest::impressao::kUsuario);

    // Every employee loaded for the client is ticked, so adding one to the fixture would change
    // the number of sheets expected below. The number of copies is given as text, and the request
    // goes through valida before any sheet is made.
    FP::Pedido pedido;
    pedido.carregados = FP::empregados(db(), cliente, QDate(2024, 5, 2));
    for (FP::Empregado& e : pedido.carregados)
        e.e.selecionado = true;
    pedido.copias = QStringLiteral("2");
    pedido.cidade = 3830;
    const FP::Folhas folhas = FP::folhas(db(), zktest::impressao::kEmpresa, cliente, FP::valida(pedido));
    // Stops the test on a wrong number of sheets, because the page count further down is derived
    // from it: 2 sheets of 2 pages give 4.
    ASSERT_EQ(folhas.folhas.size(), 2);
    // The heading is filled by hand, as no record exists to supply it. Its client, examiner and
    // date are looked for in the PDF, the date as 02/05/2024.
    F::CabecalhoFichaPreenchida cab;
    cab.cliente = QStringLiteral("ALFA METALÚRGICA LTDA");
    cab.tipoExame = QStringLiteral("PERIÓDICO");
    cab.dataExame = QDate(2024, 5, 2);
    cab.medicoExaminador = QStringLiteral("DR. PAULO EXAMINADOR");
    cab.local = QStringLiteral("SÃO PAULO-SP");
    F::Preparado ficha = F::fichaPreenchida(clinica, folhas.folhas, cab);
    EXPECT_EQ(ficha.modelo, QStringLiteral("frRelFichaMedicaPreenchida"));
    const zk::report::PreparedReport r = F::monta(ficha);
    EXPECT_EQ(r.pageCount(), 4); // two pages a copy
    contem(emPdf(r, "ficha preenchida"),
        { "JOÃO DA SILVA", "SOLDADOR", "CALDEIRARIA", "ALFA METALÚRGICA LTDA", "DR. PAULO EXAMINADOR", "02/05/2024",
            "CLÍNICA ZETA MEDICINA DO TRABALHO" },
        "ficha preenchida");

    // With no employee or record behind it, the blank form offers just its title and the clinic's
    // name to look for.
    F::Preparado aso = F::asoBranco(clinica, 3);
    contem(emPdf(F::monta(aso), "aso em branco"),
        { "ASO - ATESTADO DE SAÚDE OCUPACIONAL", "CLÍNICA ZETA MEDICINA DO TRABALHO" }, "aso em branco");
    EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
}

} // namespace

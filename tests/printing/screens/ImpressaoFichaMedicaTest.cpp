// The record printouts over a saved record (real database, offscreen): the
// standard header on the pre-printed form, the record drawn by the system
// and the anamnesis record against their references; the header in the
// layout and output the parameters choose (the blank header without the
// employee's data, print type "9" printing nothing and saying nothing, the
// variants' layouts, one not in this version said so); the letterhead read again
// for each printout; the print run's "Ficha Médica" and "Cabeçalho"; and the
// dismissed-employee view's record through the service registry.
#include "printing/screens/ImpressaoFichaMedica.h"
#include "printing/screens/DespachoFicha.h"
#include "printing/screens/FichaConfGravacao.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/TelasImpressao.h"

#include "../../pcmso/AnosBaseFixture.h"
#include "../ClinicaTeste.h"
#include "../FichaImpressaoFixture.h"
#include "Referencia.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

// Fixture that swaps both output paths for recorders: a preview adds "title: report name" to
// saidas, a print adds "impressora: report name", and ultimo keeps the report that came last. A
// test can therefore tell which layout was chosen, where it went and in what order, then read the
// text of the last one.
class ImpressaoFichaMedicaTest : public zktest::impressao::FichaImpressaoTest {
protected:
    // The base SetUp runs first because the database and the employee's row must exist before the
    // UPDATE below can touch them.
    void SetUp() override
    {
        FichaImpressaoTest::SetUp();
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            saidas << titulo + QStringLiteral(": ") + r.name;
            ultimo = r;
        });
        // Installing a printer hands back the one in place, which is kept for TearDown. The
        // recorder answers true so that the caller takes the print as done.
        anterior = Host::instalaImpressora([this](const zk::report::PreparedReport& r) {
            saidas << QStringLiteral("impressora: ") + r.name;
            ultimo = r;
            return true;
        });
        Sql::exec(db(),
            QStringLiteral("UPDATE EMPREGADO SET MAE = 'MARIA DA SILVA', ESTADO_CIVIL = '2', "
                           "CODIGO_ESPECIAL = 'E-77' WHERE CODIGO = :E"),
            { { "E", empregado } });
    }
    // Undoes SetUp before the base class does its own teardown. Both recorders capture this
    // fixture, so they must be gone before it is destroyed; the template folder is cleared because
    // a test may have pointed it at a temporary directory that was deleted when its body ended.
    void TearDown() override
    {
        zk::report::setTemplateFolder(QString());
        zk::report::setPreviewHandler({});
        Host::instalaImpressora(anterior);
        FichaImpressaoTest::TearDown();
    }
    // Saves a record with measurements, fourteen anamnesis texts, two exams and one risk, and
    // returns its id. The exam AUD is given one date where HEM has two, so both forms of an exam
    // row are covered.
    int fichaCompleta()
    {
        QVariantMap campos = { { "ANA_PESO", 80.5 }, { "ANA_ALTURA", 180 }, { "ANA_PRESSAO_X", 12 },
            { "ANA_PRESSAO_Y", 8 }, { "ANA_FREQUENCIA_CARDIACA", 72 } };
        // The column number is padded to two digits while the text is not: for i = 3 the column
        // FICHA_MEMO03 receives "Texto da seção 3.".
        for (int i = 1; i <= 14; ++i)
            campos.insert(QStringLiteral("FICHA_MEMO%1").arg(i, 2, 10, QLatin1Char('0')),
                QStringLiteral("Texto da seção %1.").arg(i));
        // The record is saved before its exams and risk because they are attached by its id.
        const int f = ficha(campos);
        exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
        exame(f, "AUD", QDate(2024, 4, 22));
        risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"));
        return f;
    }
    // Context for a record as if an editor were open on it, with the exam type and fitness filled
    // in. The print time is fixed at 09:00 on 3 May 2024, since a running clock would make the
    // report dumps differ from one run to the next.
    Contexto ctx(int f)
    {
        Contexto c = contexto(f);
        c.editor.tipoExameFicha = QStringLiteral("PERIÓDICO");
        c.editor.situacao = QStringLiteral("A");
        c.impressoEm = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        return c;
    }
    // Runs a statement with no bound values. The parameter updates passed here have no WHERE, so
    // they change all the rows of their table.
    void parametros(const char* sql) { Sql::exec(db(), QString::fromUtf8(sql)); }
    // The print selection with no form ticked and "Imprimir:" as given.
    static void soImprimir(TfrmFichaConfGravacao& d, bool ficha, bool aso, bool cabecalho)
    {
        // Clears the whole form list first, so that a form ticked by default cannot add an output
        // the test does not expect. The three positions of cgImprimirItens below stand for record,
        // ASO and header, so this helper depends on the dialog keeping that order.
        for (QCheckBox* cb : d.cgForms)
            cb->setChecked(false);
        d.cgImprimirItens[0]->setChecked(ficha);
        d.cgImprimirItens[1]->setChecked(aso);
        d.cgImprimirItens[2]->setChecked(cabecalho);
    }
    // Flattens a report to text, one line per printed item in page order. An item wrapped as "A"
    // and "B" becomes "A B", and an item without text, such as a picture, still leaves an empty
    // line that an exact comparison must count.
    static QString texto(const zk::report::PreparedReport& r)
    {
        QStringList s;
        for (const auto& p : r.pages)
            for (const auto& it : p.items)
                s << it.lines.join(QLatin1Char(' '));
        return s.join(QLatin1Char('\n'));
    }

    // Outputs in the order they were made. A test that checks several printouts clears it between
    // them, or compares the whole list.
    QStringList saidas;
    zk::report::PreparedReport ultimo;
    Host::Impressora anterior;
};

} // namespace

TEST_F(ImpressaoFichaMedicaTest, TheHeaderTheGraphicRecordAndTheAnamnesisMatchTheirReferences)
{
    const int f = fichaCompleta();
    const Contexto c = ctx(f);
    // monta builds the report without sending it anywhere, so the dump is compared directly with
    // the reference stored under the same layout name.
    for (const char* modelo : { "frRelatorioCabecalhoPadrao", "frRelatorioCabecalhoTipoGrafica", "frAnamnese" }) {
        const auto r = Host::instancia().monta(QString::fromLatin1(modelo), c);
        zktest::impressao::confereReferencia(QString::fromLatin1(modelo), r.dump());
    }
    // The anamnesis shows its fourteen sections in order with their texts.
    const QString a = texto(Host::instancia().monta(QStringLiteral("frAnamnese"), c));
    // Starts at -1 because a title found at position 0 must still count as later. A missing title
    // also gives -1, which is not greater than the previous position, so the one check covers both
    // absence and wrong order.
    int antes = -1;
    for (const SecaoAnamnese& s : secoesAnamnese(c.ficha)) {
        const int i = a.indexOf(s.titulo);
        EXPECT_GT(i, antes) << s.titulo.toStdString();
        antes = i;
        EXPECT_TRUE(a.contains(s.texto)) << s.texto.toStdString();
    }
    // The exam was saved under the code HEM; the printout must show its name.
    EXPECT_TRUE(a.contains(QStringLiteral("HEMOGRAMA COMPLETO")));
    EXPECT_TRUE(a.contains(QStringLiteral("EXAMES COMPLEMENTARES")));
}

TEST_F(ImpressaoFichaMedicaTest, TheHeaderInTheLayoutAndOutputOfTheParameters)
{
    const int f = fichaCompleta();
    // An empty saidas means that nothing may be output. The order of the rows matters because the
    // parameters pile up: print type 5 is tested with preview and the system-drawn record still
    // switched on, and its layout must win while the preview remains.
    const struct {
        const char* oQue;
        const char* sql;
        QStringList saidas;
    } casos[] = {
        { "pre-printed form, printed", "UPDATE PARAMETROS_GERAIS SET ASO_TIPO_IMPRESSAO = '1'",
            { QStringLiteral("impressora: frRelatorioCabecalhoPadrao") } },
        { "previewed by the parameter", "UPDATE PARAMETROS SET VISUALIZAR_FICHA_MEDICA_GRAFICA = 1",
            { QStringLiteral("Ficha Médica - Cabeçalho: frRelatorioCabecalhoPadrao") } },
        { "the record drawn by the system", "UPDATE PARAMETROS_GERAIS SET FICHA_GRAFICA_PELO_SISTEMA = 1",
            { QStringLiteral("Ficha Médica - Cabeçalho: frRelatorioCabecalhoTipoGrafica") } },
        { "print type 5", "UPDATE PARAMETROS_GERAIS SET ASO_TIPO_IMPRESSAO = '5'",
            { QStringLiteral("Ficha Médica - Cabeçalho: frRelatorioCabecalhoPadraoEsp") } },
        { "print type 8", "UPDATE PARAMETROS_GERAIS SET ASO_TIPO_IMPRESSAO = '8'",
            { QStringLiteral("Ficha Médica - Cabeçalho: frCabecalhoEspecifico3") } },
        { "print type 9: no header", "UPDATE PARAMETROS_GERAIS SET ASO_TIPO_IMPRESSAO = '9'", {} },
        { "the blank header over print type 9", "UPDATE PARAMETROS SET CABECALHO_EM_BRANCO = 1",
            { QStringLiteral("Ficha Médica - Cabeçalho: frRelatorioCabecalhoPadraoEmBranco") } },
    };
    // Each case adds its parameter to the ones before.
    for (const auto& k : casos) {
        parametros(k.sql);
        // The context is built after the parameter is written, so nothing in it can predate the
        // case being checked.
        Contexto c = ctx(f);
        saidas.clear();
        // A new guard for each case, so that the dialog check counts the messages of this printout
        // alone.
        zktest::DialogosGuard dlg;
        // The result must be true exactly when an output is expected. Print type 9 therefore
        // returns false, and the check on the dialogs below shows that this false comes without a
        // message.
        EXPECT_EQ(imprimeCabecalho(db(), c), !k.saidas.isEmpty()) << k.oQue;
        EXPECT_EQ(saidas, k.saidas) << k.oQue;
        EXPECT_TRUE(dlg->mostrados.isEmpty()) << k.oQue;
    }
    // The blank header shows the clinic and no employee data.
    const QString branco = texto(ultimo);
    EXPECT_TRUE(branco.contains(QStringLiteral("Data Nasc.:")));
    EXPECT_TRUE(branco.contains(QStringLiteral("FONE: (11) 5555-0000")));
    EXPECT_FALSE(branco.contains(QStringLiteral("JOÃO DA SILVA")));
    EXPECT_FALSE(branco.contains(QStringLiteral("ALFA METALÚRGICA")));
}

TEST_F(ImpressaoFichaMedicaTest, TheVariantsLayoutsAndOneNotInThisVersion)
{
    zktest::InstalacaoGuard inst;
    const int f = fichaCompleta();
    // Variante10's layout is previewed whatever the operator's parameter says.
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante10"));
    // This one context serves all three variants below although the installation changes after it
    // is built, so the layout has to be chosen at the time of printing.
    Contexto c = ctx(f);
    EXPECT_TRUE(imprimeCabecalho(db(), c));
    // Variante06's exam page is left out, its closing summary printed.
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante06"));
    EXPECT_TRUE(imprimeCabecalho(db(), c));
    EXPECT_EQ(saidas,
        (QStringList { QStringLiteral("Ficha Médica - Cabeçalho: frRelatorioCabecalhoVariante10"),
            QStringLiteral("Ficha Médica - Cabeçalho: frxRelatorioCabecalhoVariante06") }));
    // One page was output, while the direct monta call below gives two for the same layout. The
    // exam page is thus dropped by the printing step, not by the assembly, and code calling monta
    // itself must expect both pages.
    EXPECT_EQ(ultimo.pageCount(), 1);
    EXPECT_TRUE(texto(ultimo).contains(QStringLiteral("Médico Examinador")));
    EXPECT_EQ(Host::instancia().monta(QStringLiteral("frxRelatorioCabecalhoVariante06"), c).pageCount(), 2);
    // Variante23's anamnesis layout is not in this version: said so.
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante23"));
    // Forgets the two headers above, so that the empty check at the end speaks for the anamnesis
    // alone.
    saidas.clear();
    zktest::DialogosGuard dlg;
    EXPECT_FALSE(imprimeAnamnese(db(), c));
    // An ASSERT, because front() on an empty list is undefined behaviour; the test must stop here
    // if no message was shown.
    ASSERT_EQ(dlg->mostrados.size(), 1);
    EXPECT_EQ(dlg->mostrados.front().texto, naoDisponivel(QStringLiteral("frRelatorioCabecalhoVariante23Anamnese")));
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(ImpressaoFichaMedicaTest, TheLetterheadIsReadAgainForEachPrintout)
{
    const int f = fichaCompleta();
    // The blank header is used because it prints the clinic's phone, the value that changes
    // between the two printouts.
    parametros("UPDATE PARAMETROS SET CABECALHO_EM_BRANCO = 1");
    Contexto c = ctx(f);
    ASSERT_TRUE(imprimeCabecalho(db(), c));
    EXPECT_TRUE(texto(ultimo).contains(QStringLiteral("FONE: (11) 5555-0000")));
    // The context is deliberately not rebuilt after the phone changes. The second printout must
    // still show the new number, so the letterhead may come neither from the context nor from a
    // copy kept since the first print.
    zktest::impressao::cadastraClinica(db(), { { "TELEFONE", "(11) 4444-0000" } });
    ASSERT_TRUE(imprimeCabecalho(db(), c));
    EXPECT_TRUE(texto(ultimo).contains(QStringLiteral("FONE: (11) 4444-0000")));
}

TEST_F(ImpressaoFichaMedicaTest, ThePrintRunsRecordAndHeader)
{
    const int f = fichaCompleta();
    // Puts the printing services in the registry, which outlives the test; the removals at the end
    // take them out again so that later tests do not find them.
    registraTelasImpressao();
    const auto imprime = Servicos::servico<bool(QWidget*, int, const QVariantMap&)>(kServicoImprimeForms);
    // Stops the test if no function with this signature was found, since calling an empty one
    // would fail.
    ASSERT_TRUE(imprime);
    // The answer to the dialog is set up before the call because the service opens the selection
    // itself and needs it closed to go on.
    zktest::quandoAbrir<TfrmFichaConfGravacao>([](TfrmFichaConfGravacao& d) {
        soImprimir(d, true, false, true);
        d.bbOk->click();
    });
    zktest::DialogosGuard dlg;
    EXPECT_TRUE(imprime(nullptr, f, { { QStringLiteral("rgApto"), QStringLiteral("A") } }));
    // The record comes before the header, and they take different paths: with no preview parameter
    // set, the anamnesis is still previewed while the header goes to the printer.
    EXPECT_EQ(saidas,
        (QStringList { QStringLiteral("Ficha Médica - Anamnese: frAnamnese"),
            QStringLiteral("impressora: frRelatorioCabecalhoPadrao") }));
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    Servicos::remove(kServicoImprimeForms);
    Servicos::remove(kServicoImprimeAso);
    Servicos::remove(QStringLiteral("FichaMedica.Imprime"));
}

TEST_F(ImpressaoFichaMedicaTest, TheDismissedEmployeesRecordThroughTheServiceRegistry)
{
    // The service is given just a record id and a parent window, so the company and user have to
    // be in the session beforehand.
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = zktest::impressao::kEmpresa;
        s.IdUsuarioSel = zktest::impressao::kUsuario;
    });
    const int f = fichaCompleta();
    registraTelasImpressao();
    const auto imprime = Servicos::servico<void(int, QWidget*)>(QStringLiteral("FichaMedica.Imprime"));
    ASSERT_TRUE(imprime);
    imprime(f, nullptr);
    // This service prints the frRelatorio layout, unlike the print run, whose record is the
    // anamnesis.
    EXPECT_EQ(saidas, QStringList { QStringLiteral("Ficha Médica: frRelatorio") });
    const QString t = texto(ultimo);
    EXPECT_TRUE(t.contains(QStringLiteral("FICHA MÉDICA")));
    EXPECT_TRUE(t.contains(QStringLiteral("RUÍDO CONTÍNUO")));
    EXPECT_TRUE(t.contains(QStringLiteral("HEMOGRAMA COMPLETO")));
    // Without an editor the stored fitness answers: the record is fit.
    EXPECT_TRUE(t.contains(QStringLiteral("Data da Conclusão: 03/05/2024")));
    // No editor text is supplied on this path, so the exam type must be worked out from the stored
    // data.
    EXPECT_TRUE(t.contains(QStringLiteral("PERIÓDICO")));
    // A man's record shows no women's questions.
    EXPECT_FALSE(t.contains(QStringLiteral("Gestação:")));
    Servicos::remove(kServicoImprimeForms);
    Servicos::remove(kServicoImprimeAso);
    Servicos::remove(QStringLiteral("FichaMedica.Imprime"));
}

TEST_F(ImpressaoFichaMedicaTest, ABandOfTheRecordsExamsPrintsEachExamsVariables)
{
    // An installation's own record sheet with a band over the record's exams
    // (the picture first prints no text).
    QTemporaryDir pasta;
    // The file name has to match the layout name, as that is how a sheet in the template folder
    // takes the place of the built-in one.
    QFile arquivo(pasta.filePath(QStringLiteral("frRelatorio.json")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The same exam variable is placed in the title band and in the data band. Outside the data
    // band there is no current exam, so mFora must print its fixed text and nothing after it.
    arquivo.write(R"({"name": "frRelatorio", "pages": [{"name": "Page1", "paper": "A4", "bands": [
        {"type": "reportTitle", "name": "Titulo", "height": 20, "objects": [
            {"type": "picture", "name": "Logotipo1", "left": 0, "top": 0, "width": 10, "height": 10},
            {"name": "mFora", "left": 20, "top": 0, "width": 300, "height": 14, "text": "fora:[NomeExameComplFicha]"}]},
        {"type": "data", "name": "Exames", "dataSet": "frdsExames", "height": 16, "objects": [
            {"name": "mExame", "left": 0, "top": 0, "width": 700, "height": 14,
             "text": "[NomeExameComplFicha]|[ResultadoExameComplFicha]|[NomeExameCompl]"}]}]}]})");
    // Closing flushes the buffered text to disk; the layout is read from the file later, while the
    // QFile object still exists.
    arquivo.close();
    zk::report::setTemplateFolder(pasta.path());
    const int f = ficha();
    // The exams are saved in the order HEM, AUD, RXT, which differs from the printed order, so the
    // sorting is tested too. Only AUD begins with 'A' and gets the result "A", printed as
    // "Alterado"; the other two get "N", printed as "Normal".
    for (const char* codigo : { "HEM", "AUD", "RXT" })
        exame(f, codigo, QDate(2024, 4, 20), QDate(2024, 4, 25), codigo[0] == 'A' ? "A" : "N");
    const QString t = texto(Host::instancia().monta(QStringLiteral("frRelatorio"), ctx(f)));
    // The leading line break is the empty line left by Logotipo1. Then comes "fora:" with its
    // variable empty, and after it one line per exam, with the name, the result and the name again
    // through the second variable.
    EXPECT_EQ(t,
        QStringLiteral("\nfora:\nAUDIOMETRIA TONAL|Alterado|AUDIOMETRIA TONAL\nHEMOGRAMA COMPLETO|Normal|HEMOGRAMA "
                       "COMPLETO\nRAIO X DE TÓRAX|Normal|RAIO X DE TÓRAX"));
}

TEST_F(ImpressaoFichaMedicaTest, TheStandardHeaderPrintsAtTheStoredPositions)
{
    const int f = fichaCompleta();
    Contexto c = ctx(f);
    ASSERT_TRUE(imprimeCabecalho(db(), c)); // stores the default layout when there is none
    // The UPDATE needs the row stored by the first print; without it no row would change and the
    // second print would use the defaults.
    parametros("UPDATE CONFIGURA_CABECALHO SET NOME_L = 300, NOME_C = 40");
    ASSERT_TRUE(imprimeCabecalho(db(), c));
    // Looks at the last output because the first print was recorded as well.
    EXPECT_EQ(saidas.last(), QStringLiteral("impressora: frRelatorioCabecalhoPadrao"));
    // The dump gives left, top, then width x height. NOME_C = 40 has become the left edge and
    // NOME_L = 300 the top, so swapping the two columns would show here.
    EXPECT_TRUE(ultimo.dump().contains(QStringLiteral("text mNome [40,300 480x14] \"JOÃO DA SILVA\"")))
        << ultimo.dump().toStdString();
}

// Under Variante23 the print run's record is the installation's anamnesis
// header, whose GEAP code and card validity follow the print selection's
// "Mostrar Codigo GEAP  e Validade".
TEST_F(ImpressaoFichaMedicaTest, TheGEAPFieldsFollowThePrintSelection)
{
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante23"));
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("frRelatorioCabecalhoVariante23Anamnese.json")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The title item has no tie to the GEAP option and must print in both runs, which shows that
    // hiding the four GEAP items leaves the rest of the band alone.
    arquivo.write(R"({"name": "frRelatorioCabecalhoVariante23Anamnese", "pages": [{"name": "Page1", "paper": "A4",
        "bands": [{"type": "reportTitle", "name": "Titulo", "height": 60, "objects": [
            {"name": "mTitulo", "left": 0, "top": 0, "width": 300, "height": 14, "text": "ANAMNESE"},
            {"name": "mCodigoGEAP", "left": 0, "top": 20, "width": 100, "height": 14, "text": "Código GEAP:"},
            {"name": "dCodigoGEAP", "left": 110, "top": 20, "width": 100, "height": 14, "text": "G-1"},
            {"name": "mValidadeCarteira", "left": 0, "top": 40, "width": 100, "height": 14,
             "text": "Validade Carteira:"},
            {"name": "dValidadeCarteira", "left": 110, "top": 40, "width": 100, "height": 14, "text": "V-1"}]}]}]})");
    arquivo.close();
    // With the installation's file in this folder the Variante23 layout can be found, where
    // without it the anamnesis is refused with a message.
    zk::report::setTemplateFolder(pasta.path());
    const int f = fichaCompleta();
    registraTelasImpressao();
    const auto imprime = Servicos::servico<bool(QWidget*, int, const QVariantMap&)>(kServicoImprimeForms);
    ASSERT_TRUE(imprime);
    for (const bool geap : { false, true }) {
        // Declared outside the callback so that the checkbox's caption and state, copied while the
        // dialog is open, can still be checked after it has closed.
        QString caixa;
        bool visivel = false;
        zktest::quandoAbrir<TfrmFichaConfGravacao>([&](TfrmFichaConfGravacao& d) {
            caixa = d.cgVariante23Anamnese->text();
            // isHidden tells whether the checkbox itself was hidden; isVisible would also depend
            // on its parent windows being shown at that moment.
            visivel = !d.cgVariante23Anamnese->isHidden();
            // The option has to be set before OK is clicked, as the click ends the selection and
            // starts the printing.
            d.cgVariante23Anamnese->setChecked(geap);
            soImprimir(d, true, false, false);
            d.bbOk->click();
        });
        saidas.clear();
        zktest::DialogosGuard dlg;
        EXPECT_TRUE(imprime(nullptr, f, { { QStringLiteral("rgApto"), QStringLiteral("A") } }));
        EXPECT_EQ(caixa, QStringLiteral("Mostrar Codigo GEAP  e Validade"));
        EXPECT_TRUE(visivel);
        // An ASSERT, because without a new output ultimo would still hold the previous run's
        // report. The texts of any dialogs are added to the failure, to show why nothing was
        // printed.
        ASSERT_EQ(
            saidas, QStringList { QStringLiteral("Ficha Médica - Anamnese: frRelatorioCabecalhoVariante23Anamnese") })
            << qPrintable(dlg->textos().join(QStringLiteral(" | ")));
        const QString t = texto(ultimo);
        EXPECT_TRUE(t.contains(QStringLiteral("ANAMNESE")));
        // Labels and values go together: with the option off all four must be missing, with it on
        // all four must be present.
        for (const char* geapTexto : { "Código GEAP:", "G-1", "Validade Carteira:", "V-1" })
            EXPECT_EQ(t.contains(QString::fromUtf8(geapTexto)), geap) << geapTexto << " " << geap;
    }
    Servicos::remove(kServicoImprimeForms);
    Servicos::remove(kServicoImprimeAso);
    Servicos::remove(QStringLiteral("FichaMedica.Imprime"));
}

// Picture1 to Picture5 on a row of an exam list mark the exam types
// (admission, periodic, change of risks, return, dismissal) for which the
// employee's PCMSO group requires that row's exam, on the record and on the
// ASO; outside the list, and on an exam the group does not hold, none prints.
TEST_F(ImpressaoFichaMedicaTest, TheScopeTypeMarksOfEachExamRow)
{
    auto& c = db();
    escopoteste::anoBase(c, cliente, 2024);
    // The scope hangs from a group that covers the employee's sector and function in the base year
    // 2024, the year in which the exams below are dated.
    const int grupo = escopoteste::grupo(c, cliente, setor, 2024, QStringLiteral("G"), { funcao });
    // The five flags follow the column order of the INSERT, which is also the order of Picture1 to
    // Picture5. AUD with S, S, N, N, S should mark 1, 2 and 5; HEM with N, N, S, S, N should mark
    // 3 and 4. RXT gets no row, which makes it the exam the group does not hold.
    for (const char* linha : { "'AUD', 'S', 'S', 'N', 'N', 'S'", "'HEM', 'N', 'N', 'S', 'S', 'N'" })
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                           "DEMISSIONAL) VALUES (:G, %1)")
                .arg(QString::fromLatin1(linha)),
            { { "G", grupo } });
    const int f = ficha();
    for (const char* codigo : { "HEM", "AUD", "RXT" })
        exame(f, codigo, QDate(2024, 4, 20), QDate(2024, 4, 25));
    QTemporaryDir pasta;
    zk::report::setTemplateFolder(pasta.path());
    // The record and the ASO list their exams through different data sets, so the marks have to
    // work for both names.
    const struct {
        const char* modelo;
        const char* dados;
    } casos[] = { { "frRelatorio", "frdsExames" }, { "frRelatorioAso", "frdsExamesAsoA4" } };
    for (const auto& caso : casos) {
        const QString modelo = QString::fromLatin1(caso.modelo);
        QFile arquivo(pasta.filePath(modelo + QStringLiteral(".json")));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // Builds the five pictures at left 320, 340, 360, 380 and 400. Each begins with a comma
        // because the text is inserted straight after the mExame object in the JSON below.
        QString marcas;
        for (int i = 1; i <= 5; ++i)
            marcas += QStringLiteral(R"(, {"type": "picture", "name": "Picture%1", "left": %2, "top": 0, "width": 10,
                "height": 10})")
                          .arg(i)
                          .arg(300 + 20 * i);
        // The title band gets a Picture1 of its own to test a mark outside the list. The three
        // texts go into one arg call, which replaces both uses of %2 and does not search the
        // inserted texts for further markers.
        arquivo.write(QStringLiteral(R"({"name": "%1", "pages": [{"name": "Page1", "paper": "A4", "bands": [
            {"type": "reportTitle", "name": "Titulo", "height": 20, "objects": [
                {"type": "picture", "name": "Picture1", "left": 0, "top": 0, "width": 10, "height": 10}]},
            {"type": "data", "name": "Exames", "dataSet": "%2", "height": 16, "objects": [
                {"name": "mExame", "left": 0, "top": 0, "width": 280, "height": 14,
                 "text": "[%2.\"Descricao\"]"}%3]}]}]})")
                          .arg(modelo, QString::fromLatin1(caso.dados), marcas)
                          .toUtf8());
        arquivo.close();
        // Each printed row's marks, by the exam the row prints.
        QMap<QString, QString> porExame;
        // Any picture printed before the first exam row is filed under this key, which the
        // expected map lacks, so a stray mark in the title band fails the comparison.
        QString exameAtual = QStringLiteral("(fora da lista)");
        const QString dump = Host::instancia().monta(modelo, ctx(f)).dump();
        // Reads the dump from top to bottom, relying on an exam's name coming before its pictures.
        // A picture line's second word is the object name, and its last character is the digit
        // collected: Picture1, Picture2 and Picture5 give "125".
        for (const QString& l : dump.split(QLatin1Char('\n'))) {
            if (l.contains(QStringLiteral(" mExame "))) {
                // The printed text stands between the first pair of quotes on the dump line.
                exameAtual = l.section(QLatin1Char('"'), 1, 1);
                // Reading the key is enough to create it with an empty string, so an exam without
                // marks still appears in the map.
                porExame[exameAtual];
            } else if (l.contains(QStringLiteral(" Picture")))
                porExame[exameAtual] += l.trimmed().section(QLatin1Char(' '), 1, 1).right(1);
        }
        // RXT must be present with no marks. The null QString here equals the empty one collected
        // above, as Qt's comparison does not tell them apart.
        const QMap<QString, QString> esperado = { { QStringLiteral("AUDIOMETRIA TONAL"), QStringLiteral("125") },
            { QStringLiteral("HEMOGRAMA COMPLETO"), QStringLiteral("34") },
            { QStringLiteral("RAIO X DE TÓRAX"), QString() } };
        EXPECT_EQ(porExame, esperado) << caso.modelo << "\n" << qPrintable(dump);
    }
}

// The report host over a saved record (real database, offscreen): the A4
// ASO in one and two risk columns and the classic two-copy sheet against
// their references, the choice of template, the copy pages of each print
// taken from that print's own rule (two ASOs in a row show only their own
// data and pages), the output rule (preview by the parameter, the printer
// otherwise, the preview with a message without a printer), a print without
// a context refused, a broken template abandoned with a message and a log
// entry, the pictures from their blobs, and the PDF's texts.
#include "printing/screens/HostFicha.h"
#include "printing/screens/TelasImpressao.h"

#include "../FichaImpressaoFixture.h"
#include "Referencia.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/screens/ErroHandler.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Imagens.h"
#include "platform/report/Render.h"
#include "platform/report/Template.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

// Fixture that records where the host sends a print. Reports shown on screen go to `previas` with
// their titles in `titulos`, and reports sent to the printer go to `impressos`, so a test can tell
// the two routes apart without a window or a device.
class HostFichaTest : public zktest::impressao::FichaImpressaoTest {
protected:
    void SetUp() override
    {
        FichaImpressaoTest::SetUp();
        // Title and report are stored together, so equal indexes in the two lists belong to the
        // same print.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            previas << r;
        });
        // Installing a printer returns the one it replaces, which is kept so that TearDown can put
        // it back.
        anterior = Host::instalaImpressora([this](const zk::report::PreparedReport& r) {
            // Returning false is how this printer reports that none is installed; the host then
            // falls back to the preview with a message, as OutputRule checks.
            if (!haImpressora)
                return false;
            impressos << r;
            return true;
        });
    }
    void TearDown() override
    {
        // Both callbacks capture this fixture, so they are withdrawn before it is destroyed; a
        // later print would otherwise call into a dead object. The template folder is reset here
        // as well, which covers a test that stopped halfway with its own folder set. The base is
        // torn down last, the reverse of SetUp.
        zk::report::setPreviewHandler({});
        Host::instalaImpressora(anterior);
        zk::report::setTemplateFolder(QString());
        FichaImpressaoTest::TearDown();
    }

    // The fixture's periodic record with its exams and the given risks.
    int fichaComExames()
    {
        // HEM and RXT receive a second date and AUD does not, so the sheets have to show both a
        // filled date and a blank one.
        const int f = ficha();
        exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
        exame(f, "AUD", QDate(2024, 4, 22));
        exame(f, "RXT", QDate(2024, 4, 20), QDate(2024, 4, 23));
        return f;
    }
    void modeloA4()
    {
        // Turns on the A4 model with its choice by columns and names the three copies. Call it
        // before aso(): a context keeps the parameters it was built with, so a later change of the
        // table does not reach it.
        Sql::exec(db(),
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 1, "
                           "ASO_PADRAO_A4_NAO_COLUNADO = 0, ASO_1_VIA = 'EMPRESA', ASO_2_VIA = "
                           "'COLABORADOR', ASO_3_VIA = 'PRONTUÁRIO'"));
    }
    static int paginasComTexto(const zk::report::PreparedReport& r, const QString& texto)
    {
        // Counts pages, not occurrences: the inner loop stops at the first match. The lines of an
        // object are joined with a space, so a phrase that was wrapped is still found, but one
        // divided between two objects is not.
        int n = 0;
        for (const auto& p : r.pages) {
            for (const auto& it : p.items)
                if (it.lines.join(QLatin1Char(' ')).contains(texto)) {
                    ++n;
                    break;
                }
        }
        return n;
    }

    QStringList titulos;
    QList<zk::report::PreparedReport> previas;
    // Reports accepted by the printer installed in SetUp.
    QList<zk::report::PreparedReport> impressos;
    // Set to false to act as a machine without a printer.
    bool haImpressora = true;
    // The printer in place before SetUp, handed back in TearDown.
    Host::Impressora anterior;
};

} // namespace

TEST_F(HostFichaTest, A4OneColumnMatchesItsReference)
{
    modeloA4();
    const int f = fichaComExames();
    // The risks go in as accident, physical, chemical, physical, with noise before heat. The order
    // expected below, CALOR, RUÍDO, TOLUENO, QUEDA, differs from this one, so it can only come
    // from the host's sorting.
    risco(f, "X", QStringLiteral("QUEDA DE NÍVEL"), "05.01.001");
    risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"), "02.01.001");
    risco(f, "Q", QStringLiteral("TOLUENO"), "01.19.014");
    risco(f, "F", QStringLiteral("CALOR"), "02.01.014");
    const Contexto c = aso(f);
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frxAsoA4Padrao_1_Coluna") });
    const auto r = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), c);
    zktest::impressao::confereReferencia(QStringLiteral("frxAsoA4Padrao_1_Coluna"), r.dump());
    const QString t = r.plainText();
    // "25/04/24" is the second date of the blood count, shortened to two digits of the year, while
    // "___/___/___" stands where the audiometry has none.
    for (const char* visto : { "CLÍNICA ZETA MEDICINA DO TRABALHO", "RUA DAS FLORES, 100-CENTRO", "JOÃO DA SILVA",
             "123.456.789-09", "SOLDADOR", "CALDEIRARIA", "PERIÓDICO", "T901-HEMOGRAMA COMPLETO", "25/04/24",
             "T902-AUDIOMETRIA TONAL", "___/___/___", "RAIO X DE TÓRAX", "FÍSICO", "QUÍMICO", "ACIDENTE",
             "DRA. ANA COORDENADORA", "DR. PAULO EXAMINADOR", "Declaro ter recebido a 2ª via deste Atestado" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(visto))) << visto;
    // Physical before chemical before accident, agents of a group by description.
    EXPECT_LT(t.indexOf(QStringLiteral("CALOR")), t.indexOf(QStringLiteral("RUÍDO CONTÍNUO")));
    EXPECT_LT(t.indexOf(QStringLiteral("RUÍDO CONTÍNUO")), t.indexOf(QStringLiteral("TOLUENO")));
    EXPECT_LT(t.indexOf(QStringLiteral("TOLUENO")), t.indexOf(QStringLiteral("QUEDA DE NÍVEL")));
    EXPECT_EQ(r.pageCount(), 2); // two copies without the third
}

TEST_F(HostFichaTest, AnA4CertificateWithoutRisksStatesTheirAbsenceOnEveryCopy)
{
    modeloA4();
    const QString ausencia = QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS");
    // The two records have the same exams and differ by one risk, so a difference between their
    // sheets comes from that risk.
    const int semRiscos = fichaComExames();
    const int comRisco = fichaComExames();
    risco(comRisco, "F", QStringLiteral("RUÍDO CONTÍNUO"), "02.01.001");
    // The template is named directly, without asking modelosAso, because the choice would not give
    // the two-column model to a record with no risks or just one.
    for (const char* modelo : { "frxAsoA4Padrao", "frxAsoA4Padrao_1_Coluna", "frxAsoA4Padrao_2_Colunas" }) {
        SCOPED_TRACE(modelo);
        auto r = Host::instancia().monta(QString::fromLatin1(modelo), aso(semRiscos));
        // Without this, a report with no pages would pass the next check as 0 equal to 0.
        ASSERT_GT(r.pageCount(), 0);
        EXPECT_EQ(paginasComTexto(r, ausencia), r.pageCount());
        const QString t = r.plainText();
        // The statement must stand inside the risk section: after its heading and before the
        // heading of the exams.
        EXPECT_LT(t.indexOf(QStringLiteral("RISCOS OCUPACIONAIS EXPOSTOS")), t.indexOf(ausencia));
        EXPECT_LT(t.indexOf(ausencia), t.indexOf(QStringLiteral("EXAMES COMPLEMENTARES")));

        r = Host::instancia().monta(QString::fromLatin1(modelo), aso(comRisco));
        EXPECT_FALSE(r.plainText().contains(ausencia));
        EXPECT_TRUE(r.plainText().contains(QStringLiteral("RUÍDO CONTÍNUO")));
    }
    // The clinic that prints nothing for a record without risks.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET AUSENCIA_DE_RISCOS_NAO_MOSTRAR = 1"));
    EXPECT_FALSE(Host::instancia()
                     .monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), aso(semRiscos))
                     .plainText()
                     .contains(ausencia));
}

TEST_F(HostFichaTest, FifteenRisksPrintTheTwoColumnModel)
{
    modeloA4();
    const int f = fichaComExames();
    // Fifteen is one more than the first column takes, the smallest number that changes the
    // template.
    riscos(f, 15);
    const Contexto c = aso(f);
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frxAsoA4Padrao_2_Colunas") });
    const auto r = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_2_Colunas"), c);
    zktest::impressao::confereReferencia(QStringLiteral("frxAsoA4Padrao_2_Colunas"), r.dump());
    // The first column holds 14 agents, the second the 15th.
    int col1 = 0, col2 = 0;
    for (const auto& it : r.pages.at(0).items) {
        // Items are recognised by the start of their names on the first page: 14 in the first
        // column and 1 in the second account for the 15 risks inserted.
        if (it.name.startsWith(QLatin1String("RiscosCol1_1Agente")))
            ++col1;
        if (it.name.startsWith(QLatin1String("RiscosCol2_1Agente"))) {
            ++col2;
            EXPECT_TRUE(it.lines.join(QString()).contains(QStringLiteral("AGENTE 15")));
        }
    }
    EXPECT_EQ(col1, 14);
    EXPECT_EQ(col2, 1);

    // Fourteen stay in one column.
    const int g = fichaComExames();
    // The other side of the limit: with 14 risks the choice goes back to one column.
    riscos(g, 14);
    EXPECT_EQ(Host::instancia().modelosAso(aso(g)), QStringList { QStringLiteral("frxAsoA4Padrao_1_Coluna") });
}

TEST_F(HostFichaTest, ClassicTwoCopySheetMatchesItsReference)
{
    const int f = fichaComExames();
    // Noise is inserted before posture, yet the sheet must list posture first, so the printed
    // order is not the order of insertion.
    risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"), "02.01.001");
    risco(f, "E", QStringLiteral("POSTURA INADEQUADA"));
    const Contexto c = aso(f);
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frRelatorioAso") });
    const auto r = Host::instancia().monta(QStringLiteral("frRelatorioAso"), c);
    zktest::impressao::confereReferencia(QStringLiteral("frRelatorioAso"), r.dump());
    // Both copies share one sheet, so the employee's name is found on one page although it belongs
    // to each copy.
    EXPECT_EQ(r.pageCount(), 1);
    EXPECT_EQ(paginasComTexto(r, QStringLiteral("JOÃO DA SILVA")), 1);
    // The risks grouped in the record's order (by agent), in title case.
    EXPECT_TRUE(r.plainText().contains(QStringLiteral("Ergonomico(s): Postura Inadequada, Fisico(s): Ruido Continuo")));
    EXPECT_TRUE(r.plainText().contains(
        QStringLiteral("Em conformidade com as Portarias nº 3214/78, 3164/82, 12/83, 24/94, 8/96, e da NR 7")));
}

TEST_F(HostFichaTest, TemplateChoiceByTheParameters)
{
    const int f = ficha();
    Contexto c = aso(f);
    // The context is captured by reference, so each call decides again from whatever the test has
    // changed since the previous one.
    const auto modelos = [&] { return Host::instancia().modelosAso(c).join(QLatin1Char(',')); };
    EXPECT_EQ(modelos(), QStringLiteral("frRelatorioAso"));
    c.editor.aso4Vias = true;
    // Two templates in one answer mean two prints, in the order listed.
    EXPECT_EQ(modelos(), QStringLiteral("frRelatorioAso4Vias,frRelatorioAso"));
    c.editor.aso4Vias = false;
    // Type "5" shows that the client's own setting can override the print type: with 0 it gives
    // the specific sheet, with 1 the standard one. Type "9" has no template here, and its empty
    // text stands for an empty list.
    const struct {
        const char* tipo;
        int imprimirPadrao;
        const char* modelo;
    } tipos[] = { { "1", 0, "frRelatorioAso" }, { "7", 0, "frRelatorioAso" }, { "5", 0, "frRelatorioAsoEspecifico" },
        { "5", 1, "frRelatorioAso" }, { "6", 0, "frRelatorioAsoEspecifico1" }, { "8", 0, "frRelatorioAsoEspecifico4" },
        { "9", 0, "" } };
    for (const auto& t : tipos) {
        // insert() replaces the earlier value, so the rows do not add up. The loop leaves the
        // context at type "9", and the print refused below depends on that.
        c.parametrosGerais.insert(QStringLiteral("ASO_TIPO_IMPRESSAO"), QString::fromLatin1(t.tipo));
        c.cliente.insert(QStringLiteral("IMPRIMIR_ASO_PADRAO"), t.imprimirPadrao);
        EXPECT_EQ(modelos(), QString::fromLatin1(t.modelo)) << t.tipo;
    }
    // Nothing to print for that type here: said, not passed over in silence.
    {
        zktest::DialogosGuard dlg;
        EXPECT_FALSE(Host::instancia().imprimeAso(&c));
        EXPECT_TRUE(
            dlg->mostrou(QStringLiteral("Não há modelo de ASO para o tipo de impressão configurado nos parâmetros.")));
        EXPECT_TRUE(previas.isEmpty());
    }
    // The A4 model: eSocial events, the parameter, or the specific ASO asked for.
    c.editor.gerarEventosESocial = true;
    EXPECT_EQ(modelos(), QStringLiteral("frxAsoA4Padrao_1_Coluna"));
    // Switched off again so that the next setting has to bring the A4 model by itself.
    c.editor.gerarEventosESocial = false;
    c.editor.imprimirAsoEspecifico = true;
    EXPECT_EQ(modelos(), QStringLiteral("frxAsoA4Padrao_1_Coluna"));
    // The request for the specific ASO stays on; this parameter changes just which A4 layout
    // answers, the one not divided into columns.
    c.parametrosGerais.insert(QStringLiteral("ASO_PADRAO_A4_NAO_COLUNADO"), 1);
    EXPECT_EQ(modelos(), QStringLiteral("frxAsoA4Padrao"));
}

// The height and confined-space statement saved with the record prints on
// the classic sheet and on the A4 model, the caller handing no choice.
TEST_F(HostFichaTest, TheStoredHeightStatementPrintsOnBothModels)
{
    // The index in this list is the position marked in the stored aptitudes. Position 0 prints no
    // statement, hence its empty text.
    const QStringList itens = { QString(), QStringLiteral("APTO PARA TRABALHAR EM ALTURA"),
        QStringLiteral("APTO PARA TRABALHAR EM ALTURA E ESPAÇO CONFINADO"),
        QStringLiteral("APTO PARA TRABALHAR EM ESPAÇO CONFINADO"), QStringLiteral("INAPTO PARA TRABALHO EM ALTURA") };
    // The classic sheet has to come first: modeloA4() changes the table and nothing in the loop
    // changes it back.
    for (const bool a4 : { false, true }) {
        if (a4)
            modeloA4();
        const QString modelo = a4 ? QStringLiteral("frxAsoA4Padrao_1_Coluna") : QStringLiteral("frRelatorioAso");
        for (int k = 0; k < itens.size(); ++k) {
            SCOPED_TRACE(modelo.toStdString() + " item " + std::to_string(k));
            // Starts with all positions unmarked, then marks the one under test and the balance
            // test. For k = 2 the marks are 2 and 5, and the sheet must show the height and
            // confined-space text followed by the Romberg line.
            TiposFicha::Aptidoes apt {};
            apt[k] = true;
            apt[5] = true; // the balance test
            // The marks are saved in the record's own column, so the host has to read them back
            // from the database, as the context is given no choice directly.
            const int f = ficha({ { "APTO_TRABALTU_ESPCONF_ROMBERG", TiposFicha::gravaAptidoes(apt) } });
            const Contexto c = aso(f);
            ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { modelo });
            // simplified() turns line breaks and runs of spaces into single spaces, so a sentence
            // matches however either layout wraps it.
            const QString t = Host::instancia().monta(modelo, c).plainText().simplified();
            const QString romberg = QStringLiteral("- APTO NO EXAME DE TESTE DE EQUILÍBRIO ROMBERG");
            if (k == 0) {
                // Two searches are needed because items 1 to 3 say "TRABALHAR EM" while item 4
                // says "TRABALHO EM ALTURA".
                EXPECT_FALSE(t.contains(QStringLiteral("TRABALHAR EM"))) << t.toStdString();
                EXPECT_FALSE(t.contains(QStringLiteral("TRABALHO EM ALTURA"))) << t.toStdString();
            } else {
                // The Romberg line is part of the match because item 1 is the beginning of item 2:
                // without what follows, the longer statement would pass for the shorter.
                EXPECT_TRUE(t.contains(itens.at(k) + QLatin1Char(' ') + romberg)) << t.toStdString();
            }
            // The classic sheet puts the statement inside its remarks. For k = 0 the expected text
            // runs straight from "OBS.: " to the Romberg line; for the others the item stands
            // between them.
            if (!a4) {
                EXPECT_TRUE(t.contains(QStringLiteral("OBS.: ") + (k ? itens.at(k) + QLatin1Char(' ') : QString())
                    + romberg + QStringLiteral(" SEM RESTRIÇÕES.")))
                    << t.toStdString();
            }
        }
    }
}

TEST_F(HostFichaTest, TwoAsosInARowShowOnlyTheirOwnDataAndCopies)
{
    modeloA4();
    // The first record has exams, a risk, three copies and a QR text; the second has no exams,
    // another risk, two copies and no QR text. Whatever the host kept from the first print would
    // therefore show on the second.
    const int a = fichaComExames();
    risco(a, "Q", QStringLiteral("BENZENO"));
    Contexto ca = aso(a);
    ca.editor.emitirAso3Vias = true;
    ca.editor.dadosQRCode = QStringLiteral("QR DA PRIMEIRA");
    const int b = ficha({ { "OBSERVACAO_ASO", "SEGUNDA FICHA." } });
    risco(b, "E", QStringLiteral("POSTURA"));
    Contexto cb = aso(b);
    // Emptied, so that a QR text left behind by the first print would be noticed.
    cb.editor.dadosQRCode.clear();

    ASSERT_TRUE(Host::instancia().imprimeAso(&ca));
    ASSERT_TRUE(Host::instancia().imprimeAso(&cb));
    ASSERT_EQ(previas.size(), 2);
    EXPECT_EQ(titulos, QStringList({ kTituloAso, kTituloAso }));
    const auto& primeira = previas.at(0);
    const auto& segunda = previas.at(1);
    // Three pages against two: the copy count follows the context of each print and not the one
    // before it.
    EXPECT_EQ(primeira.pageCount(), 3);
    EXPECT_EQ(segunda.pageCount(), 2);
    const QString t = segunda.plainText();
    EXPECT_FALSE(t.contains(QStringLiteral("BENZENO")));
    EXPECT_FALSE(t.contains(QStringLiteral("HEMOGRAMA")));
    EXPECT_FALSE(t.contains(QStringLiteral("3ª VIA")));
    EXPECT_TRUE(t.contains(QStringLiteral("POSTURA")));
    EXPECT_TRUE(t.contains(QStringLiteral("SEGUNDA FICHA.")));
    EXPECT_FALSE(segunda.dump().contains(QStringLiteral("QR DA PRIMEIRA")));
    // The benzene must be on each of the first ASO's three pages, which shows that its third copy
    // is complete.
    EXPECT_EQ(paginasComTexto(primeira, QStringLiteral("BENZENO")), 3);

    // A classic ASO without three copies leaves the next A4 ASO its second copy.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 0"));
    // This context is built after the update and so chooses the classic sheet, while `cb` was
    // built earlier and still carries the A4 parameter. That is why printing `cb` again at the end
    // gives two A4 pages, even though the table now says classic.
    Contexto classico = aso(a);
    ASSERT_EQ(Host::instancia().modelosAso(classico), QStringList { QStringLiteral("frRelatorioAso") });
    ASSERT_TRUE(Host::instancia().imprimeAso(&classico));
    EXPECT_EQ(previas.last().pageCount(), 1);
    ASSERT_TRUE(Host::instancia().imprimeAso(&cb));
    EXPECT_EQ(previas.last().pageCount(), 2);
}

TEST_F(HostFichaTest, ClassicSecondSheetByThreeCopiesAndTheClientWithoutContract)
{
    const int f = ficha();
    Contexto c = aso(f);
    c.editor.emitirAso3Vias = true;
    // The third copy needs a second sheet, hence two pages.
    EXPECT_EQ(Host::instancia().monta(QStringLiteral("frRelatorioAso"), c).pageCount(), 2);
    // The name equals that of the record's client, which marks it as the client without contract;
    // the second sheet is then left out even though three copies are still requested.
    c.parametrosGerais.insert(QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"), QStringLiteral("ALFA METALÚRGICA LTDA"));
    EXPECT_EQ(Host::instancia().monta(QStringLiteral("frRelatorioAso"), c).pageCount(), 1);
    // Both conditions are withdrawn, so the single page now comes from not asking for the third
    // copy.
    c.editor.emitirAso3Vias = false;
    c.parametrosGerais.remove(QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"));
    EXPECT_EQ(Host::instancia().monta(QStringLiteral("frRelatorioAso"), c).pageCount(), 1);
    // The four-copy template has two pages of its own, whatever the third-copy option says.
    EXPECT_EQ(Host::instancia().monta(QStringLiteral("frRelatorioAso4Vias"), c).pageCount(), 2);
}

// The host prints the template choice's answer for the installation's
// variants, with its copy pages; a variant's template not shipped in this
// version says so and no other layout is printed in its place.
TEST_F(HostFichaTest, TheVariantsTemplateOrTheNotInThisVersionMessage)
{
    zktest::InstalacaoGuard inst;
    const int f = ficha();
    Contexto c = aso(f);
    // Three copies are requested for the client without contract, so the second sheet is wanted by
    // one rule and dropped by the other. The variants below are judged by which rule wins.
    c.editor.emitirAso3Vias = true;
    c.parametrosGerais.insert(QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"), QStringLiteral("ALFA METALÚRGICA LTDA"));
    // The walk-in client's classic sheet: no second sheet, except under the
    // variant that prints it for everyone.
    ASSERT_TRUE(Host::instancia().imprimeAso(&c));
    EXPECT_EQ(previas.last().pageCount(), 1);
    // Same context and same client: the variant alone brings the second sheet back.
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_E"));
    ASSERT_TRUE(Host::instancia().imprimeAso(&c));
    EXPECT_EQ(previas.last().pageCount(), 2);
    // The A4 model of VARIANTE_I (Variante07 in the catalogue) is its own.
    inst.define(QStringLiteral("VarianteInstalacao"), QStringLiteral("VARIANTE_I"));
    // Changed in the context and not in the table, so it takes effect at once without building
    // another context.
    c.parametrosGerais.insert(QStringLiteral("ASO_NOVO_MODELO_A4"), 1);
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frxAsoA4PadraoVariante07") });
    ASSERT_TRUE(Host::instancia().imprimeAso(&c));
    EXPECT_EQ(previas.last().name, QStringLiteral("frxAsoA4PadraoVariante07"));
    // The two-logo classic sheet of Variante30 is not shipped.
    inst.define(QStringLiteral("VarianteInstalacao"), QString());
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante30"));
    c.parametrosGerais.insert(QStringLiteral("ASO_NOVO_MODELO_A4"), 0);
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frRelatorioAso2Logotipos") });
    // Remembered so that the refusal can be shown to add no preview; the earlier prints of this
    // test are still in the list.
    const int antes = previas.size();
    {
        zktest::DialogosGuard dlg;
        EXPECT_FALSE(Host::instancia().imprimeAso(&c));
        // The message must name the chosen template, so the operator learns which layout is
        // unavailable.
        EXPECT_TRUE(dlg->mostrou(naoDisponivel(QStringLiteral("frRelatorioAso2Logotipos"))));
    }
    EXPECT_EQ(previas.size(), antes);
    EXPECT_TRUE(impressos.isEmpty());
    // The same through the list of variants.
    c.parametrosGerais.insert(QStringLiteral("ASO_NOVO_MODELO_A4"), 1);
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante33"));
    // Here the choice alone is examined, and nothing is printed.
    EXPECT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frxAsoA4PadraoVariante33") });
}

TEST_F(HostFichaTest, OutputRule)
{
    zktest::DialogosGuard dlg;
    const int f = ficha();
    Contexto c = aso(f);
    // Previewed with the parameter at 1.
    ASSERT_TRUE(Host::instancia().imprimeAso(&c));
    EXPECT_EQ(previas.size(), 1);
    EXPECT_TRUE(impressos.isEmpty());
    // Straight to the printer otherwise.
    c.parametros.insert(QStringLiteral("VISUALIZAR_O_ASO_GRAFICO"), 0);
    ASSERT_TRUE(Host::instancia().imprimeAso(&c));
    EXPECT_EQ(previas.size(), 1);
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_TRUE(dlg->mostrados.isEmpty());
    // Without a printer: the preview, with a message.
    haImpressora = false;
    // The print still succeeds, since the document is shown on screen: the previews go from 1 to
    // 2.
    ASSERT_TRUE(Host::instancia().imprimeAso(&c));
    EXPECT_EQ(previas.size(), 2);
    EXPECT_TRUE(dlg->mostrou(QStringLiteral("Nenhuma impressora instalada: o documento será mostrado na tela.")));
}

TEST_F(HostFichaTest, WithoutAContextThePrintIsRefused)
{
    zktest::DialogosGuard dlg;
    // A null context must end in a message and false, for the ASO and for a print by template name
    // alike.
    EXPECT_FALSE(Host::instancia().imprimeAso(nullptr));
    EXPECT_FALSE(Host::instancia().imprime(QStringLiteral("frRelatorioAso"), nullptr, kTituloAso, false));
    EXPECT_TRUE(dlg->mostrou(QStringLiteral("Não há ficha médica gravada para imprimir.")));
    EXPECT_TRUE(previas.isEmpty());
}

TEST_F(HostFichaTest, EveryWayInWithoutAContextWarnsOnceAndPrintsNothing)
{
    // The choice holds a valid print, so the refusal can only come from the null context and not
    // from having nothing to print.
    EscolhaAso escolha;
    ImpressaoAso aso;
    aso.modelo = QStringLiteral("frRelatorioAso");
    escolha.impressoes << aso;
    // Four entry points wrapped in one signature. They differ in their overloads and in the last
    // flag, but must behave the same without a record.
    const std::vector<std::pair<const char*, std::function<bool()>>> casos = {
        { "imprimeAso", [] { return Host::instancia().imprimeAso(nullptr); } },
        { "imprimeAso with a choice", [&] { return Host::instancia().imprimeAso(nullptr, escolha); } },
        { "imprime by template",
            [] { return Host::instancia().imprime(QStringLiteral("frRelatorioAso"), nullptr, kTituloAso, true); } },
        { "imprime by choice", [&] { return Host::instancia().imprime(aso, nullptr, kTituloAso, false); } },
    };
    for (const auto& [nome, chama] : casos) {
        SCOPED_TRACE(nome);
        // A new guard for each call lets the comparison below ask for exactly one message. An
        // entry point that warned and then called another that warned too would fail.
        zktest::DialogosGuard dlg;
        EXPECT_FALSE(chama());
        EXPECT_EQ(dlg->textos(), QStringList { QStringLiteral("Não há ficha médica gravada para imprimir.") });
        EXPECT_TRUE(previas.isEmpty());
        EXPECT_TRUE(impressos.isEmpty());
    }
}

TEST_F(HostFichaTest, ABrokenTemplateIsAbandonedWithAMessageAndALogEntry)
{
    zktest::DialogosGuard dlg;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // An installation's own copy that names a field the record does not have.
    QFile modelo(QDir(pasta.path()).filePath(QStringLiteral("frRelatorioAso.json")));
    ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
    // The JSON itself is well formed. What fails is the expression that names an unknown field, so
    // the print breaks while the report is being filled and not while the template is being read.
    modelo.write(R"({"name": "frRelatorioAso", "pages": [{"name": "Page1", "bands": [{"type": "reportTitle",
        "name": "T", "height": 20, "objects": [{"name": "m", "left": 0, "top": 0, "width": 100, "height": 15,
        "text": "[frdsFicha.\"CAMPO_QUE_NAO_EXISTE\"]"}]}]}, {"name": "Page2", "bands": []}]})");
    // Closed before the print so that the content is on disk when the host reads it.
    modelo.close();
    zk::report::setTemplateFolder(pasta.path());
    // An old log could already contain this template's name, so it is removed to make the entry
    // found later belong to this print.
    QFile::remove(Geral::ArquivoErros());

    const int f = ficha();
    const Contexto c = aso(f);
    EXPECT_FALSE(Host::instancia().imprimeAso(&c));
    EXPECT_TRUE(previas.isEmpty());
    // ASSERT and not EXPECT, because the next check reads element 0.
    ASSERT_EQ(dlg->mostrados.size(), 1);
    EXPECT_TRUE(
        dlg->mostrados[0].texto.startsWith(QStringLiteral("Não foi possível imprimir o modelo frRelatorioAso:")))
        << dlg->mostrados[0].texto.toStdString();
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << Geral::ArquivoErros().toStdString();
    EXPECT_TRUE(log.readAll().contains("frRelatorioAso"));

    // The shipped template serves again once the installation's copy is gone.
    zk::report::setTemplateFolder(QString());
    // Success here also shows that the broken copy is not remembered once the folder is reset.
    EXPECT_TRUE(Host::instancia().imprimeAso(&c));
}

TEST_F(HostFichaTest, PicturesComeFromTheBlobsInMemory)
{
    modeloA4();
    const int f = ficha();
    // The logo is 60x30 and the signature 40x20, so the dump can tell by size which blob reached
    // which object. Size survives JPEG compression, while exact colours need not.
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    Sql::exec(db(),
        QStringLiteral(
            "UPDATE PARAMETROS SET LOGOTIPO_EMPRESA = :L, MOSTRAR_LOGOTIPO_NO_ASO = 1 WHERE ID_PARAMETRO = 9001"),
        { { "L", zk::report::jpegFromImage(logo) } });
    Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET IMG_ASSINATURA = :L WHERE ID_MEDICO = :M"),
        { { "L", zk::report::jpegFromImage(logo.scaled(40, 20)) }, { "M", examinador } });
    const auto r = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), aso(f));
    const QString d = r.dump();
    // The pair 120x60 is the box on the page and 60x30 the size of the picture inside it, so a
    // match shows both the object's place and that the blob was decoded.
    EXPECT_TRUE(d.contains(QStringLiteral("picture Logotipo1 [38,38 120x60] image 60x30")))
        << d.left(600).toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("picture Logotipo2 [38,38 120x60] image 60x30")));
    EXPECT_TRUE(d.contains(QStringLiteral("image 40x20")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"ASO 1234\"")));
}

TEST_F(HostFichaTest, ThePdfsOpenWithTheirTexts)
{
    modeloA4();
    const int f = fichaComExames();
    risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"));
    QTemporaryDir pasta;
    for (const char* modelo : { "frxAsoA4Padrao_1_Coluna", "frxAsoA4Padrao_2_Colunas", "frRelatorioAso" }) {
        const QString pdf = QDir(pasta.path()).filePath(QString::fromLatin1(modelo) + QStringLiteral(".pdf"));
        zk::report::exportPdf(Host::instancia().monta(QString::fromLatin1(modelo), aso(f)), pdf);
        QProcess p;
        // The text is read back by pdftotext, which must be installed on the machine running the
        // tests; "-" sends its result to standard output instead of a file.
        p.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        // Waits up to 20 seconds, and also fails when the program could not be started.
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        // The A4 models list the agents as stored; the classic sheet's risk
        // line is in title case, accents removed.
        const char* risco = qstrcmp(modelo, "frRelatorioAso") == 0 ? "Fisico(s): Ruido Continuo" : "RUÍDO CONTÍNUO";
        for (const char* visto :
            { "ASO - ATESTADO DE SAÚDE OCUPACIONAL", "JOÃO DA SILVA", "HEMOGRAMA COMPLETO", risco })
            EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << modelo << ": " << visto;
    }
}

TEST_F(HostFichaTest, TheStillValidExamsPageOnlyWithSuchExams)
{
    // With the column choice turned off, the number of risks no longer selects the layout and
    // frxAsoA4Padrao is used.
    Sql::exec(
        db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ASO_NOVO_MODELO_A4 = 1, ASO_PADRAO_A4_NAO_COLUNADO = 1"));
    const int f = fichaComExames();
    Contexto c = aso(f);
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frxAsoA4Padrao") });
    auto r = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao"), c);
    EXPECT_EQ(r.pageCount(), 2);
    EXPECT_FALSE(r.plainText().contains(QStringLiteral("AINDA VÁLIDOS")));
    // Put straight into the context, so no exam of this kind has to be saved in the record.
    c.examesEmDia = { { QStringLiteral("ACU"), QStringLiteral("ACUIDADE VISUAL"), QDate(2024, 1, 15) } };
    r = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao"), c);
    // Two copies plus one page for the exams still valid. The visual acuity exam is then looked
    // for on exactly one page, so the extra page is not repeated for each copy.
    EXPECT_EQ(r.pageCount(), 3);
    EXPECT_EQ(paginasComTexto(r, QStringLiteral("ACUIDADE VISUAL")), 1);
    EXPECT_TRUE(r.plainText().contains(QStringLiteral("15/01/2024")));
    // The A4 list of this model reads the exams' eSocial descriptions, one per exam.
    EXPECT_EQ(paginasComTexto(r, QStringLiteral("T901 - HEMOGRAMA COMPLETO")), 2);
}

TEST_F(HostFichaTest, TheRecordCallsTheAsoThroughTheServiceRegistry)
{
    zktest::DialogosGuard dlg;
    modeloA4();
    // The service receives just a record id and options, not a context, so the company and user
    // have to come from the session; they are set to the ones the fixture's data belongs to.
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = zktest::impressao::kEmpresa;
        s.IdUsuarioSel = zktest::impressao::kUsuario;
    });
    registraTelasImpressao();
    // The signature is part of the lookup and has to agree with the one registered; a missing
    // service gives an empty function, which the ASSERT stops before it is called.
    const auto imprime = Servicos::servico<bool(int, const QVariantMap&)>(kServicoImprimeAso);
    ASSERT_TRUE(imprime);
    const int f = fichaComExames();
    risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"));
    // The options travel by name in the map. EmitirAso3Vias is what makes the preview three pages
    // long.
    EXPECT_TRUE(imprime(f,
        { { QStringLiteral("EmitirAso3Vias"), true }, { QStringLiteral("rgApto"), QStringLiteral("A") },
            { QStringLiteral("pTipoExameFicha"), QStringLiteral("PERIÓDICO") } }));
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(previas.at(0).pageCount(), 3);
    EXPECT_TRUE(previas.at(0).plainText().contains(QStringLiteral("RUÍDO CONTÍNUO")));
    // An id that matches no record must answer false with a message and leave the preview count at
    // 1.
    EXPECT_FALSE(imprime(987654, {}));
    EXPECT_TRUE(dlg->mostrou(QStringLiteral("Ficha médica não encontrada.")));
    EXPECT_EQ(previas.size(), 1);
    // Taken out again so that the registration does not remain for the tests that follow.
    Servicos::remove(kServicoImprimeAso);
}

TEST_F(HostFichaTest, TheAsoVariablesOfTheRecord)
{
    const int f = fichaComExames();
    Contexto c = aso(f);
    // Emptied so that the exam description has to come from the record's own type; further down,
    // changing that type changes the description.
    c.editor.tipoExameFicha.clear();
    // Dates come as dates; the templates print them "dd/mm/yyyy".
    const auto v = [&](const char* nome) {
        // The variables are computed again on each call, so changes to the context show at once. A
        // name that was not answered gives an empty text, the same as one answered with an empty
        // value.
        const QVariant x = variaveisAso(c).value(QString::fromLatin1(nome));
        return x.metaType().id() == QMetaType::QDate ? x.toDate().toString(QStringLiteral("dd/MM/yyyy")) : x.toString();
    };
    // The three exams are divided into two lists, two in the first and one in the second. Entries
    // end in \r, and names and dates must stay in step: the first exam, the audiometry, has no
    // date, so Exame1_Data begins with a blank entry and the blood count's 25/04/2024 comes
    // second.
    const struct {
        const char* nome;
        const char* valor;
    } esperados[] = {
        { "CPF", "123.456.789-09" },
        { "RG", "123456789/SSP-SP" },
        { "Idade", "44 anos" },
        { "CEP_Cidade_Estado", "01310-100-SÃO PAULO-SP" },
        { "Telefone", "FONE: (11) 5555-0000" },
        { "CNPJ_Cliente", "11.222.333/0001-81" },
        { "DescExame", "PERIÓDICO" },
        { "Data_Exame", "02/05/2024" },
        { "Data_Validade", "02/05/2025" },
        { "Local", "SÃO PAULO" },
        { "NumeroAso", "001234" },
        { "mVia3", "3ª VIA" },
        { "MedicoExaminador", "DR. PAULO EXAMINADOR CRM:11111" },
        { "Exame1_Desc", "T902 - AUDIOMETRIA TONAL\rT901 - HEMOGRAMA COMPLETO\r" },
        { "Exame2_Desc", "T903 - RAIO X DE TÓRAX\r" },
        { "Exame1_Data", " \r 25/04/2024\r" },
    };
    for (const auto& e : esperados)
        EXPECT_EQ(v(e.nome), QString::fromUtf8(e.valor)) << e.nome;
    // The print-selection boxes hide the dates and the place; a dismissal has no next date.
    c.editor.dataExameNaoMostrar = c.editor.dataProxPeriodicoNaoMostrar = c.editor.localDataNaoMostrar = true;
    EXPECT_EQ(v("Data_Exame"), QString());
    EXPECT_EQ(v("Data_Validade"), QString());
    EXPECT_EQ(v("Local"), QString());
    // The box is cleared first, so the empty validity date below is due to the dismissal and not
    // to the option that hides it.
    c.editor.dataProxPeriodicoNaoMostrar = false;
    c.ficha.insert(QStringLiteral("TIPO_EXAME"), QStringLiteral("4"));
    EXPECT_EQ(v("Data_Validade"), QString());
    EXPECT_EQ(v("DescExame"), QStringLiteral("DEMISSIONAL"));
    // Every name answered is in the list the catalogue checks against.
    const auto todas = variaveisAso(c);
    // The first half of a check in both directions: a variable that is answered but not listed
    // fails here, and the loop further down collects those that are listed but not answered.
    for (auto it = todas.cbegin(); it != todas.cend(); ++it)
        EXPECT_TRUE(nomesVariaveisAso().contains(it.key())) << it.key().toStdString();
    // Every other name is left unset on purpose: the dismissal's next dates,
    // a civil state the employee lacks, the no-exam message beside exams,
    // the disability item without a disability report.
    QStringList semResposta;
    for (const QString& n : nomesVariaveisAso())
        if (!todas.contains(n))
            semResposta << n;
    // Names appear in the order of nomesVariaveisAso(), so reordering that list changes this text.
    // Data_Exame and Local are hidden at this point but absent here: they are answered with an
    // empty value, whereas these five are not answered at all.
    EXPECT_EQ(semResposta.join(QLatin1Char(' ')).toStdString(),
        std::string("4Vias_DataValidade DEFICIENCIA Data_Validade Estado_Civil MensagemExames"));
}

TEST_F(HostFichaTest, TheClassicSheetOfAWalkInClient)
{
    // The fixture's client is the clinic's walk-in client; the person was seen for a registered walk-in employer.
    Sql::exec(db(),
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = 'ALFA METALÚRGICA LTDA', "
                       "AVULSO_CADASTRADO = 1, MOSTRAR_MED_COORD_AVULSO = 0"));
    // The document number is all nines, which the sheet has to treat as not filled in.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES "
                       "(8802, 'PADARIA DO BAIRRO', '99999999999999')"));
    // The record keeps its usual client and also points to the walk-in employer; this second link
    // is what must decide the name on the sheet.
    const int f = ficha({ { "ID_CLIENTE_AVULSO", 8802 } });
    exame(f, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 25));
    const auto r = Host::instancia().monta(QStringLiteral("frRelatorioAso"), aso(f));
    const QString t = r.plainText();
    EXPECT_TRUE(t.contains(QStringLiteral("PADARIA DO BAIRRO")));
    // The walk-in employer takes the place of the record's client, so the client's name may not
    // appear beside it.
    EXPECT_FALSE(t.contains(QStringLiteral("ALFA METALÚRGICA")));
    EXPECT_FALSE(t.contains(QStringLiteral("99.999.999"))); // the placeholder document prints nothing
    EXPECT_FALSE(t.contains(QStringLiteral("DRA. ANA COORDENADORA"))); // no coordinator for walk-in clients here
    // The examiner and the exams are still printed: replacing the employer and leaving out the
    // coordinator must not affect the rest of the sheet.
    EXPECT_TRUE(t.contains(QStringLiteral("DR. PAULO EXAMINADOR CRM:11111")));
    EXPECT_TRUE(t.contains(QStringLiteral("HEMOGRAMA COMPLETO")));
}

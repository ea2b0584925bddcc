// The per-record layout on real templates: the stored positions of the
// pre-printed layouts, the variant switches, the print-time handlers and
// the record's QR code read back from the printed page.

#include "printing/ConfiguraLayoutAso.h"
#include "printing/screens/HostFicha.h"
#include "printing/screens/ImpressaoFichaMedica.h"

#include "../FichaImpressaoFixture.h"
#include "core/DMBase.h"
#include "core/screens/ErroHandler.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Sql.h"
#include "platform/report/Imagens.h"
#include "platform/report/Render.h"
#include "support/InstalacaoGuard.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace ImpressaoFicha;

namespace {

// Fixture for layout tests over the database. They print through the host or apply one layout step
// to a small template, then read positions and visibility back from the dump or from the template
// itself.
class ConfiguraLayoutAsoTest : public zktest::impressao::FichaImpressaoTest {
protected:
    // Adds to the record's context what the editor would supply: exam type, fitness and physician.
    // Each call builds a new context, so a database change made between two calls can reach the
    // second print.
    Contexto aso(int f)
    {
        Contexto c = contexto(f);
        c.editor.tipoExameFicha = QStringLiteral("PERIÓDICO");
        c.editor.situacao = QStringLiteral("A");
        c.editor.medicoAtual = QStringLiteral("DR. PAULO EXAMINADOR");
        return c;
    }
    // The first line of the dump that holds the object's name between spaces, so NOME does not
    // find NOME_1. The result is empty when the object didn't print; a positive startsWith or
    // endsWith check then fails, and isEmpty tests for absence.
    static QString linhaDe(const QString& dump, const QString& objeto)
    {
        for (const QString& l : dump.split(QLatin1Char('\n')))
            if (l.contains(QLatin1Char(' ') + objeto + QLatin1Char(' ')))
                return l.trimmed();
        return {};
    }
    // The QR code of the first page, as a barcode reader reads it (the
    // code's CR LF line breaks as line feeds, the trailing ones dropped).
    static QString leQRCode(const zk::report::PreparedReport& r)
    {
        // Deleted with its content at the end of the function, so it has to live until the reader
        // process has finished with the picture.
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("pagina.png"));
        EXPECT_TRUE(zk::report::renderPage(r.pages.at(0), 200).save(png));
        QProcess p;
        // The bytes as coded (the reader's guess of a character set would
        // take Latin-1 accents for Japanese), read as Latin-1.
        p.start(QStringLiteral("zbarimg"),
            { QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), png });
        // Waits at most 20 seconds, so a reader that hangs fails the test instead of blocking it.
        EXPECT_TRUE(p.waitForFinished(20000));
        QString saida = QString::fromLatin1(p.readAllStandardOutput());
        saida.remove(QLatin1Char('\r'));
        return saida.trimmed();
    }
    // Sets which items go into the QR code, as a run of codes: with "_002_008" the code reads the
    // name and the exam date, in the test of two records below. It has to run before the context
    // is built.
    void itensQR(const char* itens)
    {
        Sql::exec(db(),
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_ITENS_CONF_QRCODE = 1, ITENS_MOSTRAR_QRCODE = :I"),
            { { "I", QString::fromLatin1(itens) } });
    }
};

// In the layout table the suffix _L is the top and _C the left, while the dump shows left before
// top. NOME_L 100 with NOME_C 150 therefore reads [150,100.
TEST_F(ConfiguraLayoutAsoTest, TheModel4CopiesAtTheStoredPositionsInReportUnits)
{
    // Leaves the row inserted next as the only one, so the positions can't come from an earlier
    // layout.
    Sql::exec(db(), QStringLiteral("DELETE FROM CONFIGURA_ASO_ESPECIFICO_4"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONFIGURA_ASO_ESPECIFICO_4 (ID_ASO, NOME_L, NOME_C, DOCUMENTO_L, DOCUMENTO_C, "
                       "ESPACO_2_VIAS) VALUES (1, 100, 150, 130, 40, 0)"));
    const int f = ficha();
    const QString d = Host::instancia().monta(QStringLiteral("frRelatorioAsoEspecifico4"), aso(f)).dump();
    EXPECT_TRUE(linhaDe(d, QStringLiteral("NOME")).startsWith(QStringLiteral("text NOME [150,100 ")))
        << linhaDe(d, QStringLiteral("NOME")).toStdString();
    // ESPACO_2_VIAS 0: the second copy 397 units lower.
    EXPECT_TRUE(linhaDe(d, QStringLiteral("NOME_1")).startsWith(QStringLiteral("text NOME_1 [150,497 ")))
        << linhaDe(d, QStringLiteral("NOME_1")).toStdString();
    // The same shift for another item: 130 + 397 = 527, with the left side unchanged at 40.
    EXPECT_TRUE(linhaDe(d, QStringLiteral("DOCUMENTO1")).startsWith(QStringLiteral("text DOCUMENTO1 [40,527 ")));
    // The CPF right of the document: its left + width (150) + 7.
    EXPECT_TRUE(linhaDe(d, QStringLiteral("CPFMA")).startsWith(QStringLiteral("text CPFMA [197,130 ")))
        << linhaDe(d, QStringLiteral("CPFMA")).toStdString();
    // Items without a stored value go to 0, nothing stays at the design.
    EXPECT_TRUE(linhaDe(d, QStringLiteral("SEXO")).startsWith(QStringLiteral("text SEXO [0,0 ")))
        << linhaDe(d, QStringLiteral("SEXO")).toStdString();
    // Moving the objects must not cost them their text.
    EXPECT_TRUE(d.contains(QStringLiteral("JOÃO DA SILVA")));

    // Moved in the parameters screen: the next print takes the new positions.
    Sql::exec(db(), QStringLiteral("UPDATE CONFIGURA_ASO_ESPECIFICO_4 SET NOME_L = 60, ESPACO_2_VIAS = 10"));
    // Same host and same record, so only the stored layout has changed. The second copy's name is
    // now at 60 + 397 + 10 = 467, which shows that ESPACO_2_VIAS is added to the fixed distance.
    const QString d2 = Host::instancia().monta(QStringLiteral("frRelatorioAsoEspecifico4"), aso(f)).dump();
    EXPECT_TRUE(linhaDe(d2, QStringLiteral("NOME_1")).startsWith(QStringLiteral("text NOME_1 [150,467 ")))
        << linhaDe(d2, QStringLiteral("NOME_1")).toStdString();
}

TEST_F(ConfiguraLayoutAsoTest, TheRecordHeaderPrintsAtTheStoredPositions)
{
    // Reads the position out of a dump line: what follows "[" up to the next space, such as
    // "150,100", split at the comma. An object that didn't print gives (-1, -1), a value the tests
    // use as "absent".
    const auto posicao = [](const QString& dump, const QString& objeto) {
        for (const QString& l : dump.split(QLatin1Char('\n')))
            if (l.contains(QLatin1Char(' ') + objeto + QStringLiteral(" ["))) {
                const QString p = l.section(QLatin1Char('['), 1).section(QLatin1Char(' '), 0, 0);
                return QPointF(p.section(QLatin1Char(','), 0, 0).toDouble(), p.section(QLatin1Char(','), 1).toDouble());
            }
        return QPointF(-1, -1);
    };
    const int f = ficha();
    Sql::exec(db(), QStringLiteral("DELETE FROM CONFIGURA_CABECALHO"));
    // MAE_C is left out on purpose of the check below: without a stored value the mother's name
    // starts at 0, so the distance to it equals the full column of the admission date.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONFIGURA_CABECALHO (ID_CABECALHO, NOME_L, NOME_C, MAE_L, DATA_NASC_D_C, "
                       "DATA_NASC_M_C, DATA_NASC_A_C) VALUES (1, 100, 50, 160, 600, 630, 660)"));
    const QString d1 = Host::instancia().monta(QStringLiteral("frRelatorioCabecalhoPadrao"), aso(f)).dump();
    Sql::exec(db(), QStringLiteral("UPDATE CONFIGURA_CABECALHO SET NOME_L = 130, NOME_C = 90"));
    const QString d2 = Host::instancia().monta(QStringLiteral("frRelatorioCabecalhoPadrao"), aso(f)).dump();
    const QPointF a = posicao(d1, QStringLiteral("mNome")), b = posicao(d2, QStringLiteral("mNome"));
    // Without this, an object missing from the first print would show up below only as a strange
    // difference.
    ASSERT_NE(a, QPointF(-1, -1)) << d1.toStdString();
    // The two prints are compared with each other, so the offset of the page and the band cancels
    // out: 90 - 50 = 40 across and 130 - 100 = 30 down.
    EXPECT_EQ(b - a, QPointF(40, 30));
    // The admission date prints only under Variante31 or Variante30.
    EXPECT_EQ(posicao(d1, QStringLiteral("mDiaAdm")), QPointF(-1, -1));
    // Defined only now, so the two prints above ran without a variant and could show that the date
    // is absent there.
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante31"));
    // Printed again under the variant: the date is expected 630 - 6 = 624 to the right of the
    // mother's name and at the same height.
    const QString d3 = Host::instancia().monta(QStringLiteral("frRelatorioCabecalhoPadrao"), aso(f)).dump();
    // On the mother's line, at the month column - 6.
    EXPECT_EQ(posicao(d3, QStringLiteral("mDiaAdm")) - posicao(d3, QStringLiteral("mMae")), QPointF(630 - 6, 0));
}

TEST_F(ConfiguraLayoutAsoTest, AMissingHeaderLayoutGetsTheDefaultRow)
{
    Sql::exec(db(), QStringLiteral("DELETE FROM CONFIGURA_CABECALHO"));
    // Every object is designed at (1, 1), which is none of the expected positions, so one that the
    // layout skipped would be noticed.
    zk::report::Template t = zk::report::Template::fromJson(QByteArrayLiteral(R"({"name": "frRelatorioCabecalhoPadrao",
        "pages": [{"name": "Page1", "bands": [{"type": "reportTitle", "name": "B", "height": 400, "objects": [
        {"name": "mNome", "left": 1, "top": 1, "width": 100, "height": 14, "text": "N"},
        {"name": "mDiaAdm", "left": 1, "top": 1, "width": 20, "height": 14, "text": "D"},
        {"name": "mFone", "left": 1, "top": 1, "width": 20, "height": 14, "text": "F"},
        {"name": "mSetor", "left": 1, "top": 1, "width": 20, "height": 14, "text": "S"}]}]}]})"));
    const int f = ficha();
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante30"));
    // Called directly on the template, without the host, so its result can be read from the
    // objects before any printing.
    ConfiguraCabecalhoPadrao(t, aso(f), db());
    // The default isn't just used for this print but stored, as a single row, for the parameters
    // screen and the next prints to find.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CONFIGURA_CABECALHO")).toInt(), 1);
    // Left 68 and top 90 come from the default row, as nothing else in this test supplies a
    // position.
    EXPECT_EQ(t.object(QStringLiteral("mNome"))->rect.topLeft(), QPointF(68, 90));
    // Variante30: the admission date shown on the mother's line, the sector hidden.
    EXPECT_EQ(t.object(QStringLiteral("mDiaAdm"))->rect.topLeft(), QPointF(613 - 6, 139));
    EXPECT_TRUE(t.object(QStringLiteral("mDiaAdm"))->visible);
    EXPECT_FALSE(t.object(QStringLiteral("mSetor"))->visible);
    EXPECT_EQ(t.object(QStringLiteral("mFone"))->rect.topLeft(), QPointF(580, 116));
}

// A layout that can't be stored must not stop the print: the error goes to the log and the
// function returns normally.
TEST_F(ConfiguraLayoutAsoTest, AHeaderDefaultThatCannotBeStoredIsLoggedAndPrintsAtZero)
{
    Sql::exec(db(), QStringLiteral("DELETE FROM CONFIGURA_CABECALHO"));
    // The trigger raises this exception before any insert into the table, which makes the storing
    // of the default row fail in the database itself.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_CABECALHO 'falha de teste'"));
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_CABECALHO FOR CONFIGURA_CABECALHO BEFORE INSERT AS "
                       "BEGIN EXCEPTION E_TESTE_CABECALHO; END"));
    // Removes the log of earlier tests, so the texts found in it below were written by this call.
    QFile::remove(Geral::ArquivoErros());
    zk::report::Template t = zk::report::Template::fromJson(QByteArrayLiteral(R"({"name": "frRelatorioCabecalhoPadrao",
        "pages": [{"name": "Page1", "bands": [{"type": "reportTitle", "name": "B", "height": 400, "objects": [
        {"name": "mNome", "left": 5, "top": 5, "width": 100, "height": 14, "text": "N"}]}]}]})"));
    const int f = ficha();
    ConfiguraCabecalhoPadrao(t, aso(f), db());
    // At zero, not at the designed (5, 5): without a row every item counts as having no stored
    // value.
    EXPECT_EQ(t.object(QStringLiteral("mNome"))->rect.topLeft(), QPointF(0, 0));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CONFIGURA_CABECALHO")).toInt(), 0);
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << Geral::ArquivoErros().toStdString();
    const QString texto = QString::fromUtf8(log.readAll());
    // The log has to tell both which template was concerned and what the database answered.
    EXPECT_TRUE(texto.contains(QStringLiteral("frRelatorioCabecalhoPadrao"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("E_TESTE_CABECALHO"))) << texto.toStdString();
}

TEST_F(ConfiguraLayoutAsoTest, TheVariantSwitchesOfTheExamMessageAndTheCoordinator)
{
    // Four objects that are visible unless a switch hides them. The name is a parameter because
    // the switches go by the template's name as well as by the variant.
    const auto modelo = [](const char* nome) {
        return zk::report::Template::fromJson(QByteArray(R"({"name": ")") + nome + R"(",
        "pages": [{"name": "Page1", "bands": [{"type": "reportTitle", "name": "B", "height": 40, "objects": [
        {"name": "mMensagem", "text": "M"}, {"name": "mMensagem2", "text": "M"},
        {"name": "mMensagemExames1", "text": "M"}, {"name": "Memo131", "text": "C"}]}]}]})");
    };
    zktest::InstalacaoGuard inst;
    // Two variants in one text, separated by a space; both are active for all the cases below, so
    // the template's name decides which rule applies.
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante34 Variante23"));
    const int pendente = ficha();
    // No result date and no result, so this exam is still pending; the other record's exam has
    // both, with the result "D".
    exame(pendente, "HEM", QDate(2024, 4, 20), {}, "");
    const int alterado = ficha();
    exame(alterado, "HEM", QDate(2024, 4, 20), QDate(2024, 4, 22), "D");
    // One row of the table: the record, the template's name, the flag handed on as the last
    // argument, and the object with its expected visibility.
    struct Caso {
        int ficha;
        const char* modelo;
        bool modelo2;
        const char* objeto;
        bool visivel;
    };
    // The first two cases differ only in the record: a pending exam hides mMensagem2, one with a
    // result leaves it. The next two differ only in the flag: for the same pending record
    // mMensagemExames1 is hidden without it and stays with it.
    for (const Caso c : { Caso { pendente, "frRelatorioAsoVariante34", false, "mMensagem2", false },
             Caso { alterado, "frRelatorioAsoVariante34", false, "mMensagem2", true },
             Caso { pendente, "frRelatorioAsoVariante23", false, "mMensagemExames1", false },
             Caso { pendente, "frRelatorioAsoVariante23", true, "mMensagemExames1", true },
             Caso { pendente, "frRelatorioAsoVariante23Modelo2", true, "mMensagem", false } }) {
        // A new template for each case, because an object hidden by one case would still be hidden
        // in the next.
        zk::report::Template t = modelo(c.modelo);
        HabilitaDesabilita4(t, aso(c.ficha), c.modelo2);
        EXPECT_EQ(t.object(QString::fromLatin1(c.objeto))->visible, c.visivel) << c.modelo << " " << c.objeto;
    }
    // The coordinator's line only concerns the walk-in client.
    zk::report::Template t = modelo("frRelatorioAsoVariante34");
    Contexto ctx = aso(pendente);
    // Zero switches the coordinator off, yet the line stays as long as the client isn't the one
    // named as having no contract.
    ctx.parametrosGerais.insert(QStringLiteral("MOSTRAR_MED_COORD_AVULSO"), 0);
    HabilitaDesabilita5(t, ctx, false);
    EXPECT_TRUE(t.object(QStringLiteral("Memo131"))->visible);
    // Takes the record's own client as the one without contract, so both conditions hold and the
    // same template now loses the line.
    ctx.parametrosGerais.insert(
        QStringLiteral("NOME_CLIENTE_SEM_CONTRATO"), ctx.cliente.value(QStringLiteral("RAZAO_SOCIAL")));
    HabilitaDesabilita5(t, ctx, false);
    EXPECT_FALSE(t.object(QStringLiteral("Memo131"))->visible);
}

TEST_F(ConfiguraLayoutAsoTest, TheAnamnesisOfVariante23ShowsTheGEAPFieldsByTheBox)
{
    const int f = ficha();
    // Checked before the variant is defined, as the choice of the anamnesis depends on the
    // installation at the time of the call.
    EXPECT_EQ(modeloAnamnese(aso(f)), QStringLiteral("frAnamnese"));
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante23"));
    EXPECT_EQ(modeloAnamnese(aso(f)), QStringLiteral("frRelatorioCabecalhoVariante23Anamnese"));
    EXPECT_EQ(kTituloAnamnese, QStringLiteral("Ficha Médica - Anamnese"));
    // The two fields start out opposite, one hidden and one shown. Whichever value the box has,
    // one of them must change, so a call that did nothing would fail both times.
    for (const bool geap : { true, false }) {
        zk::report::Template t = zk::report::Template::fromJson(QByteArrayLiteral(R"({"name":
            "frRelatorioCabecalhoVariante23Anamnese", "pages": [{"name": "Page1", "bands": [{"type": "reportTitle",
            "name": "B", "height": 40, "objects": [{"name": "mCodigoGEAP", "text": "C", "visible": false},
            {"name": "dValidadeCarteira", "text": "V"}]}]}]})"));
        HabilitaDesabilita7(t, aso(f), geap);
        EXPECT_EQ(t.object(QStringLiteral("mCodigoGEAP"))->visible, geap);
        EXPECT_EQ(t.object(QStringLiteral("dValidadeCarteira"))->visible, geap);
    }
}

TEST(ConfiguraLayoutAsoPlano, ThePlanOnATemplateStartsFromItsDesign)
{
    // The description sits at 110, to the right of the code's title at 40, and Footer1 already has
    // a child band. Each change in the plan thus has a design value to differ from.
    const QByteArray json = R"({"name": "frxAsoA4Padrao_1_Coluna", "pages": [{"name": "Page1", "bands": [
        {"type": "data", "name": "Footer1", "height": 20, "child": "Antiga", "objects": [
            {"name": "l_titulo_eSocial", "left": 40, "top": 0, "width": 60, "height": 14, "text": "Cód."},
            {"name": "TituloDescAgente", "left": 110, "top": 0, "width": 200, "height": 14, "text": "Agente"},
            {"name": "DescRisco", "left": 110, "top": 0, "width": 200, "height": 14, "text": "R"},
            {"type": "checkBox", "name": "CheckBox1", "text": "[frdsFicha.\"APTO\"]", "checked": true}]},
        {"type": "child", "name": "FilhaEmDia1", "height": 20}, {"type": "child", "name": "Antiga", "height": 20}]}]})";
    // The input is filled in by hand, so the plan is worked out from these values alone, with no
    // database and no record.
    EntradaLayout e;
    e.ocultarCodESocial = true;
    e.mostrarEmDia = 1;
    e.examesEmDia = 1;
    e.variantes = Variantes::deTextos(QStringLiteral("VARIANTE_E"), QString());
    zk::report::Template t = zk::report::Template::fromJson(json);
    // Two steps: planoLayout works out the changes from the input, and aplicaPlano carries them
    // out on the template.
    aplicaPlano(t, planoLayout(e));
    // With the code hidden, the description and its title move from 110 to 40, into the place that
    // the code's title leaves free.
    EXPECT_EQ(t.object(QStringLiteral("DescRisco"))->rect.left(), 40);
    EXPECT_EQ(t.object(QStringLiteral("TituloDescAgente"))->rect.left(), 40);
    EXPECT_FALSE(t.object(QStringLiteral("l_titulo_eSocial"))->visible);
    // The child named in the design is replaced by the band for exams still valid; a band has just
    // one child.
    EXPECT_EQ(t.band(QStringLiteral("Footer1"))->child, QStringLiteral("FilhaEmDia1"));
    // Clearing the expression matters as much as clearing the tick: left in place, it would be
    // evaluated at print time and could tick the box again.
    EXPECT_TRUE(t.object(QStringLiteral("CheckBox1"))->text.isEmpty());
    EXPECT_FALSE(t.object(QStringLiteral("CheckBox1"))->checked);
    // The next record shows the codes and has no exam still valid: a fresh
    // template keeps its design, the band loses the child.
    t = zk::report::Template::fromJson(json);
    aplicaPlano(t, planoLayout(EntradaLayout {}));
    EXPECT_EQ(t.object(QStringLiteral("DescRisco"))->rect.left(), 110);
    EXPECT_TRUE(t.object(QStringLiteral("l_titulo_eSocial"))->visible);
    // The child is emptied even though the design names one, so the plan decides it in both
    // directions.
    EXPECT_EQ(t.band(QStringLiteral("Footer1"))->child, QString());
    EXPECT_FALSE(t.object(QStringLiteral("CheckBox1"))->text.isEmpty());
}

TEST_F(ConfiguraLayoutAsoTest, TheRecordHandlerTicksTheRiskExamTypeAndSexMarks)
{
    // Each box carries an expression as its text; the print-time handler has to turn it into a
    // tick or an empty box.
    const QByteArray json = R"({"name": "frFichaMarcas", "pages": [{"name": "Page1", "bands": [{"type": "reportTitle",
        "name": "B", "height": 40, "objects": [
        {"type": "checkBox", "name": "cFisico", "text": "[frdsFicha.\"RiscoFisico\"]"},
        {"type": "checkBox", "name": "cQuimico", "text": "[frdsFicha.\"RiscoQuimico\"]"},
        {"type": "checkBox", "name": "cAcidente", "text": "[frdsFicha.\"RiscoAcidente\"]"},
        {"type": "checkBox", "name": "cNaoHa", "text": "[frdsFicha.\"RiscoNaoHa\"]"},
        {"type": "checkBox", "name": "Check78", "text": "[frdsFicha.\"TipoExamePer\"]"},
        {"type": "checkBox", "name": "Check77", "text": "[frdsFicha.\"TipoExameAdm\"]"},
        {"type": "checkBox", "name": "Check95", "text": "[frdsFicha.\"SexoMasculino\"]"},
        {"type": "checkBox", "name": "Check96", "text": "[frdsFicha.\"SexoFeminino\"]"}]}]}]})";
    // Prints without the host: data and lists from the context, the pictures made once, and the
    // handler called before each object. The handler refers to ctx and img, which both outlive the
    // build.
    const auto imprime = [&](const Contexto& ctx) {
        const zk::report::Template t = zk::report::Template::fromJson(json);
        zk::report::ReportData d = dadosRelatorio(ctx, montaListas(ctx));
        const auto img = ImagensImpressao::de(ctx);
        d.beforeObject = [&](zk::report::ObjectEvent& ev) { frRelatorioBeforePrint(ev, ctx, img); };
        return zk::report::build(t, d).dump();
    };
    const int comRiscos = ficha();
    // The agents are added before aso() builds the context; added later, they would not be in it.
    // Kind "F" ticks cFisico and "X" ticks cAcidente.
    risco(comRiscos, "F", QStringLiteral("RUÍDO"));
    risco(comRiscos, "X", QStringLiteral("QUEDA"));
    QString d = imprime(aso(comRiscos));
    // The space in " checked" is needed: "unchecked" also ends in "checked" and would pass without
    // it.
    for (const char* marcado : { "cFisico", "cAcidente", "Check78", "Check95" })
        EXPECT_TRUE(linhaDe(d, QString::fromLatin1(marcado)).endsWith(QStringLiteral(" checked"))) << marcado;
    for (const char* vazio : { "cQuimico", "cNaoHa", "Check77", "Check96" })
        EXPECT_TRUE(linhaDe(d, QString::fromLatin1(vazio)).endsWith(QStringLiteral("unchecked"))) << vazio;

    // The next record without agents, of another exam type: only the no-risk box.
    Contexto semRiscos = aso(ficha({ { QStringLiteral("TIPO_EXAME"), QStringLiteral("5") } }));
    // This exam type has no box in the template, so neither Check77 nor Check78 may be ticked, and
    // nothing may remain from the record printed before.
    semRiscos.editor.tipoExameFicha = QStringLiteral("AVALIAÇÃO CLÍNICA");
    d = imprime(semRiscos);
    EXPECT_TRUE(linhaDe(d, QStringLiteral("cNaoHa")).endsWith(QStringLiteral(" checked")));
    for (const char* vazio : { "cFisico", "cAcidente", "Check78", "Check77" })
        EXPECT_TRUE(linhaDe(d, QString::fromLatin1(vazio)).endsWith(QStringLiteral("unchecked"))) << vazio;
}

// The exam-type boxes follow the record's type whatever caption the editor
// shows: a new record's "PCD (PNE)" or "ESPORÁDICOS (SEM ASO)" ticks its box
// as a reopened record's "PNE" or "ESPORÁDICOS" does.
TEST_F(ConfiguraLayoutAsoTest, TheExamTypeBoxesGoByTheRecordsTypeNotItsCaption)
{
    const QByteArray json = R"({"name": "frFichaTipos", "pages": [{"name": "Page1", "bands": [{"type": "reportTitle",
        "name": "B", "height": 40, "objects": [
        {"type": "checkBox", "name": "Check77", "text": "[frdsFicha.\"TipoExameEsp\"]"},
        {"type": "checkBox", "name": "Check78", "text": "[frdsFicha.\"TipoExamePNE\"]"},
        {"type": "checkBox", "name": "Check79", "text": "[frdsFicha.\"TipoExameMud\"]"}]}]}]})";
    // Types 6 and 9 appear with both of their captions and must tick the same box each time. The
    // last case has type 5 under the caption of another type, and its null marcado means that no
    // box is ticked.
    const struct {
        const char* tipo;
        const char* legenda;
        const char* marcado;
    } casos[] = {
        { "6", "ESPORÁDICOS (SEM ASO)", "Check77" }, { "6", "ESPORÁDICOS", "Check77" }, { "9", "PCD (PNE)", "Check78" },
        { "9", "PNE", "Check78" }, { "2", "MUDANÇA DE FUNÇÃO", "Check79" },
        { "5", "ESPORÁDICOS", nullptr }, // a caption alone ticks nothing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.legenda);
        Contexto ctx = aso(ficha({ { QStringLiteral("TIPO_EXAME"), QString::fromLatin1(c.tipo) } }));
        // Overrides the caption that aso() sets, so only TIPO_EXAME and the caption differ between
        // the cases.
        ctx.editor.tipoExameFicha = QString::fromUtf8(c.legenda);
        const zk::report::Template t = zk::report::Template::fromJson(json);
        zk::report::ReportData d = dadosRelatorio(ctx, montaListas(ctx));
        const auto img = ImagensImpressao::de(ctx);
        d.beforeObject = [&](zk::report::ObjectEvent& ev) { frRelatorioBeforePrint(ev, ctx, img); };
        const QString dump = zk::report::build(t, d).dump();
        // Looks at all three boxes each time, so a second box ticked by mistake is found as well.
        for (const char* caixa : { "Check77", "Check78", "Check79" }) {
            // The null test has to come first, as the last case has no name to compare with.
            const bool esperado = c.marcado && QLatin1String(caixa) == QLatin1String(c.marcado);
            EXPECT_TRUE(linhaDe(dump, QString::fromLatin1(caixa))
                            .endsWith(esperado ? QStringLiteral(" checked") : QStringLiteral("unchecked")))
                << caixa;
        }
    }
}

TEST_F(ConfiguraLayoutAsoTest, NoSignaturePictureForAPhysicianWithoutOne)
{
    const int f = ficha();
    QString d = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), aso(f)).dump();
    // The object is left out of the print altogether, not printed as an empty picture.
    EXPECT_FALSE(d.contains(QStringLiteral("AssinaturaExaminador1"))) << d.toStdString();
    // A size of its own, 40 by 20, makes the picture recognisable in the dump, which gives the
    // dimensions and not the content.
    QImage assinatura(40, 20, QImage::Format_RGB32);
    assinatura.fill(Qt::black);
    Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET IMG_ASSINATURA = :L WHERE ID_MEDICO = :M"),
        { { "L", zk::report::jpegFromImage(assinatura) }, { "M", examinador } });
    d = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), aso(f)).dump();
    EXPECT_TRUE(linhaDe(d, QStringLiteral("AssinaturaExaminador1")).endsWith(QStringLiteral("image 40x20")));
}

TEST_F(ConfiguraLayoutAsoTest, TwoRecordsInARowEachPrintOnlyTheirOwnMarksAndQRCode)
{
    // The code is read back by an external program; where it isn't installed the test is skipped
    // and doesn't fail.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) not installed";
    itensQR("_002_008");
    // Only the first record has restrictions, so the mark must show up in the first print and
    // vanish from the second.
    const int primeira = ficha({ { "APTO_COM_RESTRICOES", 1 }, { "DATA_EXAME", QDate(2024, 3, 5) } });
    Sql::exec(
        db(), QStringLiteral("UPDATE EMPREGADO SET NOME = 'MARIA SOUZA' WHERE CODIGO = :E"), { { "E", empregado } });
    // Built while the employee is still called MARIA SOUZA. Both records belong to the same
    // employee, so the name changed between the two prints shows whether either one holds the
    // other's data.
    const auto r1 = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), aso(primeira));
    Sql::exec(
        db(), QStringLiteral("UPDATE EMPREGADO SET NOME = 'JOSE LIMA' WHERE CODIGO = :E"), { { "E", empregado } });
    const int segunda = ficha({ { "DATA_EXAME", QDate(2024, 6, 7) } });
    const auto r2 = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), aso(segunda));

    EXPECT_TRUE(r1.dump().contains(QStringLiteral("text mAptoRestricoes1")));
    EXPECT_FALSE(r2.dump().contains(QStringLiteral("mAptoRestricoes1")));
    // Read from the first report after the second was built, so a prepared report keeps its own
    // code. The exam date 2024-03-05 is written as 05/03/24, with a two-digit year.
    EXPECT_EQ(leQRCode(r1).toStdString(), "Colaborador: MARIA SOUZA\nData Realização: 05/03/24");
    EXPECT_EQ(leQRCode(r2).toStdString(), "Colaborador: JOSE LIMA\nData Realização: 07/06/24");
}

TEST_F(ConfiguraLayoutAsoTest, TheClientsLogoInPlaceOfTheQRCode)
{
    // With items to encode the QR code does have content, so its absence further down is due to
    // the logo and not to an empty code.
    itensQR("_002");
    QImage logo(50, 25, QImage::Format_RGB32);
    logo.fill(Qt::red);
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET LOGO_CLIENTE = :L WHERE ID_CLIENTE = :C"),
        { { "L", zk::report::jpegFromImage(logo) }, { "C", cliente } });
    const int f = ficha();
    for (const char* modelo : { "frxAsoA4Padrao", "frxAsoA4Padrao_1_Coluna", "frxAsoA4Padrao_2_Colunas" }) {
        // Set back to 0 for each model, as the previous round left it at 1.
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET TROCAR_QRCODE_POR_LOGO_CLI = 0"));
        QString d = Host::instancia().monta(QString::fromLatin1(modelo), aso(f)).dump();
        EXPECT_TRUE(d.contains(QStringLiteral("qrcode QRCode1")) || d.contains(QStringLiteral(" QRCode1 ["))) << modelo;
        // The two exclude each other: the logo's place is missing while the code prints, and the
        // code is missing once the logo does.
        EXPECT_FALSE(d.contains(QStringLiteral("ImgSupDir1"))) << modelo;
        Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET TROCAR_QRCODE_POR_LOGO_CLI = 1"));
        d = Host::instancia().monta(QString::fromLatin1(modelo), aso(f)).dump();
        EXPECT_FALSE(d.contains(QStringLiteral("QRCode1"))) << modelo;
        // 50 by 25 is the size of the client's logo stored above, which tells it from any other
        // picture.
        EXPECT_TRUE(linhaDe(d, QStringLiteral("ImgSupDir1")).endsWith(QStringLiteral("image 50x25")))
            << modelo << " " << linhaDe(d, QStringLiteral("ImgSupDir1")).toStdString();
    }
}

TEST_F(ConfiguraLayoutAsoTest, TheVariantAsoWhenTheInstallationNamesTheVariant)
{
    zktest::InstalacaoGuard inst;
    const int f = ficha();
    exame(f, "HEM", QDate(2024, 4, 20));
    risco(f, "F", QStringLiteral("RUÍDO CONTÍNUO"));
    // Built once, with the exam and the agent already stored, and used under each variant in turn:
    // the variant is looked up when the host is called, not when the context is made.
    Contexto c = aso(f);
    // Without a variant the choice falls on the standard template, the baseline for the two
    // changes below.
    EXPECT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frRelatorioAso") });

    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante10"));
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frxAsoVariante10") });
    // The choice of the template and its printing are separate calls, so the name found above is
    // passed on here.
    QString d = Host::instancia().monta(QStringLiteral("frxAsoVariante10"), c).dump();
    EXPECT_TRUE(d.contains(QStringLiteral("0295-Periodico"))) << d.toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("RUÍDO CONTÍNUO")));
    EXPECT_TRUE(d.contains(QStringLiteral("HEMOGRAMA COMPLETO")));
    EXPECT_TRUE(d.contains(QStringLiteral("JOÃO DA SILVA")));

    // Print type "9" of Variante34: the A5 layout; a pending exam hides the
    // no-exam message on every copy.
    inst.define(QStringLiteral("VariantesInstalacao"), QStringLiteral("Variante34"));
    // Changed in the context alone; the installation's stored parameter stays as it is.
    c.parametrosGerais.insert(QStringLiteral("ASO_TIPO_IMPRESSAO"), QStringLiteral("9"));
    ASSERT_EQ(Host::instancia().modelosAso(c), QStringList { QStringLiteral("frRelatorioAsoVariante34") });
    const auto r = Host::instancia().monta(QStringLiteral("frRelatorioAsoVariante34"), c);
    d = r.dump();
    EXPECT_TRUE(d.contains(QStringLiteral("Atestado de Saúde Ocupacional  (ASO)")));
    // An empty line means that the object isn't in the dump, so the message is hidden on all three
    // copies.
    for (const char* m : { "mMensagem", "mMensagem1", "mMensagem2" })
        EXPECT_TRUE(linhaDe(d, QString::fromLatin1(m)).isEmpty()) << m;
    // The risk boxes of the ASO print unticked, the no-risk box too.
    EXPECT_TRUE(linhaDe(d, QStringLiteral("cFisico1")).endsWith(QStringLiteral("unchecked")));
    // The record does have a physical agent, added above as "F", so these boxes staying empty is
    // the rule of this template and not a lack of data.
    EXPECT_TRUE(linhaDe(d, QStringLiteral("cAusente1")).endsWith(QStringLiteral("unchecked")));
}

TEST_F(ConfiguraLayoutAsoTest, TheStoredStatementsPrintTheirTextsOnlyOnTheirRecord)
{
    // The braces start all the statements at false, so just the two set below are stored.
    TiposFicha::Aptidoes a {};
    a[5] = true; // balance test
    a[6] = true; // moving machines
    // The set of statements is packed into the one value that the column holds; the printing has
    // to unpack it to find the two texts.
    const int com = ficha({ { "APTO_TRABALTU_ESPCONF_ROMBERG", TiposFicha::gravaAptidoes(a) } });
    const int sem = ficha();
    // The record with statements is printed first, so any text left behind would appear in the
    // second print.
    const QString d1 = Host::instancia().monta(QStringLiteral("frRelatorioAso"), aso(com)).dump();
    const QString d2 = Host::instancia().monta(QStringLiteral("frRelatorioAso"), aso(sem)).dump();
    const QString obs1 = linhaDe(d1, QStringLiteral("mObs1"));
    EXPECT_TRUE(obs1.contains(QStringLiteral("- APTO NO EXAME DE TESTE DE EQUILÍBRIO ROMBERG"))) << obs1.toStdString();
    EXPECT_TRUE(obs1.contains(QStringLiteral("- APTO PARA OPERAR MÁQUINAS MÓVEIS."))) << obs1.toStdString();
    const QString obs2 = linhaDe(d2, QStringLiteral("mObs1"));
    // Also holds when mObs1 doesn't print at all, since the line is then empty.
    EXPECT_FALSE(obs2.contains(QStringLiteral("APTO"))) << obs2.toStdString();
}

TEST_F(ConfiguraLayoutAsoTest, AQRCodeThatCannotBeBuiltLeavesNoPicture)
{
    // Far beyond what a QR code holds: no code, and no picture of another record.
    Sql::exec(db(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_ITENS_CONF_QRCODE = 0, QR_CODE_ASO = :T"),
        { { "T", QString(4000, QLatin1Char('9')) } });
    Contexto ctx = aso(ficha());
    // A QR code holds at most 2953 bytes, and 9000 lowercase letters can't use its denser digit or
    // capital modes.
    ctx.ficha.insert(QStringLiteral("OBSERVACAO_ASO"), QString(9000, QLatin1Char('x')));
    // Turns the item list on in the context, although the update above turned it off in the
    // database: the values in the context are the ones that count.
    ctx.parametrosGerais.insert(QStringLiteral("MOSTRAR_ITENS_CONF_QRCODE"), 1);
    ctx.parametrosGerais.insert(QStringLiteral("ITENS_MOSTRAR_QRCODE"), QStringLiteral("_013"));
    // The failure shows as a null picture and not as an exception, so whoever uses the pictures
    // has to test for it.
    EXPECT_TRUE(ImagensImpressao::de(ctx).qrCode.isNull());
    // The rest of the ASO is still printed; only the object of the code is left out.
    const QString d = Host::instancia().monta(QStringLiteral("frxAsoA4Padrao_1_Coluna"), ctx).dump();
    EXPECT_FALSE(d.contains(QStringLiteral("QRCode1"))) << linhaDe(d, QStringLiteral("QRCode1")).toStdString();
}

} // namespace

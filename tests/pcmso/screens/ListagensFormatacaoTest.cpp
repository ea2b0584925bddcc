// The formatting listing: each grouping's layout against its reference, the
// quantitative totals against the lines printed, and the screen over a real
// database (the options each grouping shows, Enter and Esc walking the
// options of both formatting screens, the empty listing, each grouping's
// preview title, the sector chosen before an exam grouping left out).
#include "pcmso/ListagensFormatacao.h"
#include "pcmso/screens/RelFormatacao.h"
#include "pcmso/screens/RelListagemFormatacao.h"

#include "../EscopoFixture.h"
#include "Referencia.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace L = ListagemFormatacao;
namespace LF = ListagensFormatacao;
namespace E = zktest::escopo;
namespace Sql = zk::data::Sql;
using zktest::pcmso::confereReferencia;

namespace {

// Builds a listing row in memory, with no database. The client is fixed at 7, which the ALFA rows
// built by exame must repeat to belong to the same client.
L::Linha linha(int setor, const char* descSetor, int grupo, const char* descGrupo, int funcao, const char* descFuncao,
    const char* riscos, const char* exames, const char* periodicidade)
{
    L::Linha l;
    l.idCliente = 7;
    l.razaoSocial = QStringLiteral("ALFA METALÚRGICA LTDA");
    l.idSetor = setor;
    l.descSetor = QString::fromUtf8(descSetor);
    l.idEscopo = grupo;
    l.descFormat = QString::fromUtf8(descGrupo);
    l.idFuncao = funcao;
    l.descFuncao = QString::fromUtf8(descFuncao);
    l.riscos = QString::fromUtf8(riscos);
    l.complementares = QString::fromUtf8(exames);
    l.periodicidade = QString::fromUtf8(periodicidade);
    return l;
}

// Unlike linha, this takes the client as an argument, because the by-exam grouping mixes clients.
// Descriptions are read as UTF-8 for their accents.
L::LinhaExame exame(int cliente, const char* razao, const char* codigo, const char* desc, int setor,
    const char* descSetor, int funcao, const char* descFuncao)
{
    L::LinhaExame e;
    e.idCliente = cliente;
    e.razaoSocial = QString::fromUtf8(razao);
    e.idExame = QString::fromLatin1(codigo);
    e.complementares = QString::fromUtf8(desc);
    e.idSetor = setor;
    e.descSetor = QString::fromUtf8(descSetor);
    e.idFuncao = funcao;
    e.descFuncao = QString::fromUtf8(descFuncao);
    return e;
}

// Two sectors of one client: a group of two functions with risks and exams, a
// group with neither, and a group of the other sector; the exam rows and the
// quantitative section of the same scope.
LF::Conteudo exemplo(L::Agrupamento a, bool quantitativo = false)
{
    LF::Conteudo c;
    c.agrupamento = a;
    c.quantitativo = quantitativo;
    c.anoBase = 2025;
    // Function 21 appears in both sectors, so there are five rows but four distinct functions.
    // Group 12 has neither risks nor exams, which puts the "Não" texts and an empty exam list into
    // the layout.
    c.linhas = { linha(1, "CALDEIRARIA", 11, "SOLDADORES", 21, "SOLDADOR", "Sim", "Sim", "Por faixa etária"),
        linha(1, "CALDEIRARIA", 11, "SOLDADORES", 22, "AUXILIAR", "Sim", "Sim", "Por faixa etária"),
        linha(1, "CALDEIRARIA", 12, "VISITANTES", 23, "VISITANTE", "Não", "Não", "Anual"),
        linha(2, "ESCRITÓRIO", 13, "ADMINISTRATIVO", 24, "ASSISTENTE", "Não", "Sim", "Bianual"),
        linha(2, "ESCRITÓRIO", 13, "ADMINISTRATIVO", 21, "SOLDADOR", "Não", "Sim", "Bianual") };
    // The rows above are written in sector order whatever the grouping, so this sort is what
    // arranges them for the layout under test.
    L::ordena(c.linhas, a);
    if (a == L::ExamesPorCliente)
        c.exames = { exame(7, "ALFA METALÚRGICA LTDA", "Z01", "AUDIOMETRIA", 1, "CALDEIRARIA", 21, "SOLDADOR"),
            exame(7, "ALFA METALÚRGICA LTDA", "Z01", "AUDIOMETRIA", 1, "CALDEIRARIA", 22, "AUXILIAR"),
            exame(7, "ALFA METALÚRGICA LTDA", "Z02", "HEMOGRAMA", 1, "CALDEIRARIA", 21, "SOLDADOR"),
            exame(7, "ALFA METALÚRGICA LTDA", "Z02", "HEMOGRAMA", 2, "ESCRITÓRIO", 24, "ASSISTENTE") };
    // One row per client and exam, the shape the by-exam grouping gives over a database, with a
    // second client (9) under AUDIOMETRIA. The groupings that are not about exams leave the list
    // empty, and the sort below then has nothing to do.
    if (a == L::ExamesPorExame)
        c.exames = { exame(7, "ALFA METALÚRGICA LTDA", "Z01", "AUDIOMETRIA", 1, "CALDEIRARIA", 21, "SOLDADOR"),
            exame(9, "BETA COMÉRCIO", "Z01", "AUDIOMETRIA", 5, "ESTOQUE", 31, "ESTOQUISTA"),
            exame(7, "ALFA METALÚRGICA LTDA", "Z02", "HEMOGRAMA", 1, "CALDEIRARIA", 21, "SOLDADOR") };
    L::ordena(c.exames, a);
    if (quantitativo) {
        // Each entry is a group id, its employees and its exams, and the ids must match the groups
        // in the rows above. Group 12 covers a group with no employees and no exams.
        c.totais.grupos = { { 11, 5,
                                { { QStringLiteral("Z01"), QStringLiteral("AUDIOMETRIA") },
                                    { QStringLiteral("Z02"), QStringLiteral("HEMOGRAMA") } } },
            { 12, 0, {} }, { 13, 2, { { QStringLiteral("Z02"), QStringLiteral("HEMOGRAMA") } } } };
        // These totals are written by hand and must follow the data: five rows, 2 + 0 + 1 = 3
        // exams and 5 + 0 + 2 = 7 employees. Function 21 counts once in each sector, so the first
        // total is 5 and not 4.
        c.totais.totalFuncoes = 5;
        c.totais.totalExames = 3;
        c.totais.totalEmpregados = 7;
    }
    return c;
}

// A fixed issue time, passed in place of the clock, so that the dumps compared with the references
// do not change from run to run.
const QDateTime kEmissao(QDate(2025, 6, 2), QTime(14, 30));

TEST(ListagensFormatacaoModelo, EachGroupingMatchesItsReference)
{
    // One reference per layout. The sector grouping has two, as it is the one whose screen offers
    // the quantitative section.
    const struct {
        const char* referencia;
        L::Agrupamento agrupamento;
        bool quantitativo;
    } casos[] = {
        { "ListagemFormatacaoSetor", L::SetorFormatacao, false },
        { "ListagemFormatacaoQuantitativo", L::SetorFormatacao, true },
        { "ListagemFormatacaoFormatacao", L::FormatacaoSetor, false },
        { "ListagemFormatacaoFuncao", L::FuncaoSetor, false },
        { "ListagemFormatacaoExamesCliente", L::ExamesPorCliente, false },
        { "ListagemFormatacaoExamesExame", L::ExamesPorExame, false },
    };
    for (const auto& c : casos) {
        // Names the reference in the failure message, since the comparison is shared by all the
        // cases.
        SCOPED_TRACE(c.referencia);
        confereReferencia(
            QString::fromLatin1(c.referencia), LF::relatorio(exemplo(c.agrupamento, c.quantitativo), kEmissao).dump());
    }
}

// How many objects named `objeto` the dump prints, and the number after `rotulo`.
int impressos(const QString& dump, const char* objeto)
{
    // The space and bracket after the name close the match, so counting mCol0 does not pick up a
    // longer name such as mCol01.
    return int(dump.count(QStringLiteral("text %1 [").arg(QString::fromLatin1(objeto))));
}
int total(const QString& dump, const char* rotulo)
{
    // The label becomes part of the pattern, so it must hold no characters special to regular
    // expressions. The first match is read, and -1 means the label was not printed, a value the
    // digits can't produce. With its colon, "Total Geral:" does not match "Total Geral de
    // Exames:".
    const auto m = QRegularExpression(QString::fromUtf8(rotulo) + QStringLiteral(" (\\d+)")).match(dump);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Runs the real screens over a database with two clients and records each preview, so a test can
// check what would be printed. The client must be selected in the data module before a screen is
// built on it.
class RelListagemFormatacaoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // Stores the title and the dump together, so the same index in both lists refers to the
        // same preview.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
        cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA METALÚRGICA" } });
        const int outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA COMÉRCIO" } });
        solda = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" } });
        const int adm = zktest::makeSector(db(), cli, { { "DESCRICAO", "ADMINISTRAÇÃO" } });
        // A disabled sector without a group: it is here to check that the sector box leaves it
        // out.
        zktest::makeSector(db(), cli, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
        const int soldador = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
        const int auxiliar = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AUXILIAR" } });
        const int assistente = zktest::makeFunction(db(), cli, { { "DESCRICAO", "ASSISTENTE" } });
        const ContextoEscopo ano = E::anoBase(db(), cli, 2025);
        const int gSolda = E::grupo(db(), ano, solda, QStringLiteral("SOLDA A"), { soldador, auxiliar });
        const int gAdm = E::grupo(db(), ano, adm, QStringLiteral("ESCRITÓRIO"), { assistente });
        const int setorBeta = zktest::makeSector(db(), outro, { { "DESCRICAO", "ESTOQUE" } });
        const int funcaoBeta = zktest::makeFunction(db(), outro, { { "DESCRICAO", "ESTOQUISTA" } });
        const int gBeta
            = E::grupo(db(), E::anoBase(db(), outro, 2025), setorBeta, QStringLiteral("ESTOQUE A"), { funcaoBeta });
        for (const auto& [codigo, desc] : { std::pair { "Z01", "AUDIOMETRIA" }, std::pair { "Z02", "HEMOGRAMA" } })
            Sql::exec(db(),
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                               "(1, 'COMPLEMENT', :K, :D, '')"),
                { { QStringLiteral("K"), QString::fromLatin1(codigo) },
                    { QStringLiteral("D"), QString::fromLatin1(desc) } });
        // SOLDA A has both exams, ESCRITÓRIO has HEMOGRAMA and BETA has AUDIOMETRIA. Choosing
        // HEMOGRAMA must therefore drop BETA, and ALFA's quantitative section prints 2 + 1 = 3
        // exam lines.
        E::exame(db(), gSolda, QStringLiteral("Z01"), QStringLiteral("SNSNN"), 6, 24);
        E::exame(db(), gSolda, QStringLiteral("Z02"), QStringLiteral("SSNNS"), 0, 12);
        E::exame(db(), gAdm, QStringLiteral("Z02"), QStringLiteral("SSNNS"), 0, 12);
        E::exame(db(), gBeta, QStringLiteral("Z01"), QStringLiteral("SSNNS"), 0, 12);
        // Three active employees and one marked "S": SOLDA A counts 2 and ESCRITÓRIO 1, and the
        // dismissed one must not raise the first to 3.
        for (const auto& [setor, funcao, demitido] :
            { std::tuple { solda, soldador, "" }, std::tuple { solda, auxiliar, "" },
                std::tuple { solda, auxiliar, "S" }, std::tuple { adm, assistente, "" } })
            zktest::makeEmployee(db(), cli,
                { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                    { "DEMITIDO", QString::fromLatin1(demitido) } });
        dm->cliente().seleciona(cli);
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to be removed before the object goes away;
        // a later preview would otherwise call into a destroyed test.
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    // Selects a grouping through its radio button, as a user would, so the screen's own reaction
    // to the change runs. The ids 0 to 4 end the buttons' names. The temporary string lives until
    // the whole statement is done, so its pointer is still valid inside acha.
    static void agrupa(QWidget& t, int id)
    {
        acha<QRadioButton>(t, QStringLiteral("rgAgrupar_%1").arg(id).toLatin1().constData())->setChecked(true);
    }
    QStringList titulos, dumps;
    int cli = 0, solda = 0;
};

TEST_F(RelListagemFormatacaoTela, EachGroupingShowsItsOptions)
{
    TfrmRelListagemFormatacao t(*dm);
    // The screen has to be shown, because Qt reports a child as not visible while its window is
    // hidden, and each visibility check below would then read false.
    t.show();
    EXPECT_EQ(acha<QLabel>(t, "lCliente")->text(), QStringLiteral("%1 - ALFA METALÚRGICA").arg(cli));
    auto* cbSetor = acha<QComboBox>(t, "cbSetor");
    EXPECT_EQ(cbSetor->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(cbSetor->findText(QStringLiteral("ANTIGO")), -1);
    EXPECT_NE(cbSetor->findText(QStringLiteral("SOLDA")), -1);
    auto* cbExame = acha<QComboBox>(t, "cbExame");
    EXPECT_EQ(cbExame->currentText(), QStringLiteral("Todos"));
    EXPECT_NE(cbExame->findText(QStringLiteral("AUDIOMETRIA")), -1);
    EXPECT_TRUE(acha<QRadioButton>(t, "rgMostrarExames_0")->isChecked());
    // The first grouping comes again at the end, after the by-exam one has hidden the sector,
    // client and quantitative options, to check that they come back.
    const struct {
        int agrupamento;
        bool setor, exame, cliente, quantitativo;
    } casos[] = {
        { 0, true, false, true, true },
        { 1, true, false, true, false },
        { 2, true, false, true, false },
        { 3, false, false, true, false },
        { 4, false, true, false, false },
        { 0, true, false, true, true },
    };
    for (const auto& c : casos) {
        agrupa(t, c.agrupamento);
        EXPECT_EQ(cbSetor->isVisible(), c.setor) << c.agrupamento;
        EXPECT_EQ(cbExame->isVisible(), c.exame) << c.agrupamento;
        EXPECT_EQ(acha<QLabel>(t, "lCliente")->isVisible(), c.cliente) << c.agrupamento;
        EXPECT_EQ(acha<QGroupBox>(t, "rgMostrarExames")->isVisible(), c.quantitativo) << c.agrupamento;
    }
}

TEST_F(RelListagemFormatacaoTela, EachGroupingPreviewsUnderItsTitle)
{
    TfrmRelListagemFormatacao t(*dm);
    auto* cbSetor = acha<QComboBox>(t, "cbSetor");
    // A sector chosen before an exam grouping no longer restricts it.
    cbSetor->setCurrentIndex(cbSetor->findText(QStringLiteral("ADMINISTRAÇÃO")));
    const struct {
        int agrupamento;
        const char* titulo;
        QStringList vistos, ausentes;
    } casos[] = {
        { 0, "LISTAGEM DA FORMATAÇÃO - Agrupado por Setor + Formatação", { QStringLiteral("ESCRITÓRIO") },
            { QStringLiteral("SOLDA A") } },
        { 1, "LISTAGEM DA FORMATAÇÃO - Agrupado por Formatação + Setor", { QStringLiteral("ESCRITÓRIO") },
            { QStringLiteral("SOLDA A") } },
        { 2, "LISTAGEM DA FORMATAÇÃO - Agrupado por Função + Formatação", { QStringLiteral("ASSISTENTE") },
            { QStringLiteral("SOLDADOR") } },
        { 3, "LISTAGEM DA FORMATAÇÃO - Exames Configurados por Cliente",
            { QStringLiteral("SOLDA"), QStringLiteral("AUDIOMETRIA"), QStringLiteral("ASSISTENTE") },
            { QStringLiteral("BETA COMÉRCIO") } },
        { 4, "LISTAGEM DA FORMATAÇÃO - Exames Configurados por Exame",
            { QStringLiteral("ALFA METALÚRGICA"), QStringLiteral("BETA COMÉRCIO"), QStringLiteral("HEMOGRAMA") }, {} },
    };
    for (const auto& c : casos) {
        agrupa(t, c.agrupamento);
        // Stops the test if nothing was previewed, since last() on an empty list is invalid and on
        // a filled one would read the preview of the case before.
        ASSERT_TRUE(t.confirma()) << c.agrupamento;
        EXPECT_EQ(titulos.last(), QString::fromUtf8(c.titulo));
        for (const QString& v : c.vistos)
            EXPECT_TRUE(dumps.last().contains(v)) << c.agrupamento << ' ' << v.toStdString();
        for (const QString& v : c.ausentes)
            EXPECT_FALSE(dumps.last().contains(v)) << c.agrupamento << ' ' << v.toStdString();
    }
    // The by-exam grouping lists only the exam chosen.
    auto* cbExame = acha<QComboBox>(t, "cbExame");
    // The by-exam grouping is still selected from the last case. BETA has AUDIOMETRIA alone, so
    // the filter must remove the client together with the exam.
    cbExame->setCurrentIndex(cbExame->findText(QStringLiteral("HEMOGRAMA")));
    ASSERT_TRUE(t.confirma());
    EXPECT_TRUE(dumps.last().contains(QStringLiteral("HEMOGRAMA")));
    EXPECT_FALSE(dumps.last().contains(QStringLiteral("AUDIOMETRIA")));
    EXPECT_FALSE(dumps.last().contains(QStringLiteral("BETA COMÉRCIO")));
    // No message may have been shown, as each confirma call here had rows to print.
    EXPECT_TRUE(dialogos->textos().isEmpty());
}

TEST_F(RelListagemFormatacaoTela, QuantitativeTotalsAreTheLinesPrinted)
{
    TfrmRelListagemFormatacao t(*dm);
    // No grouping is chosen, so this also relies on the screen opening on the sector one, as the
    // expected title shows.
    acha<QRadioButton>(t, "rgMostrarExames_1")->setChecked(true);
    ASSERT_TRUE(t.confirma());
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_EQ(
        titulos[0], QStringLiteral("LISTAGEM DA FORMATAÇÃO - Agrupado por Setor + Formatação (Quantitativo e Exames)"));
    const QString& d = dumps[0];
    // SOLDA A: two functions, two exams, two active employees; ESCRITÓRIO: one, one, one.
    EXPECT_EQ(impressos(d, "mCol0"), 3);
    EXPECT_EQ(impressos(d, "mExame0"), 3);
    // Compares the printed total with a count of the printed lines, so the two can't drift apart
    // even if the fixture's numbers change. The literal 3s above also rule out both being zero.
    EXPECT_EQ(total(d, "Total Geral de Funções:"), impressos(d, "mCol0"));
    EXPECT_EQ(total(d, "Total Geral de Exames:"), impressos(d, "mExame0"));
    EXPECT_EQ(total(d, "Total Geral de Empregados:"), 3);
    // The quotes are part of the searched text, so the whole printed string must match: a total of
    // 20 would not pass for 2.
    EXPECT_TRUE(d.contains(QStringLiteral("\"Total de Empregados: 2\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("\"Total de Empregados: 1\"")));

    // "Não" leaves the quantitative section out.
    acha<QRadioButton>(t, "rgMostrarExames_0")->setChecked(true);
    ASSERT_TRUE(t.confirma());
    // The second confirma adds a second dump, hence index 1. Without the section, the general
    // total counts the function rows: 2 in SOLDA A and 1 in ESCRITÓRIO.
    EXPECT_EQ(impressos(dumps[1], "mExame0"), 0);
    EXPECT_EQ(total(dumps[1], "Total Geral:"), 3);
}

TEST_F(RelListagemFormatacaoTela, NothingToListSaysSo)
{
    const int vazio = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "SEM ESCOPO" } });
    const int setor = zktest::makeSector(db(), vazio, { { "DESCRICAO", "GERAL" } });
    const int funcao = zktest::makeFunction(db(), vazio, { { "DESCRICAO", "AJUDANTE" } });
    // This client has a group with a function but no exams, so the sector grouping has a row to
    // print while the by-client exam grouping has none.
    E::grupo(db(), E::anoBase(db(), vazio, 2025), setor, QStringLiteral("SEM EXAMES"), { funcao });
    dm->cliente().seleciona(vazio);
    TfrmRelListagemFormatacao t(*dm);
    // A group without exams has nothing for the by-client exam grouping; the
    // by-exam one lists every client's exams of the year.
    agrupa(t, 3);
    EXPECT_FALSE(t.confirma());
    // This succeeds although the selected client has no exams, because ALFA and BETA have some in
    // the same year.
    agrupa(t, 4);
    EXPECT_TRUE(t.confirma());
    agrupa(t, 0);
    EXPECT_TRUE(t.confirma());
    const int semAno = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "SEM ANO BASE" } });
    dm->cliente().seleciona(semAno);
    // A new screen is built after the selection changes, so that it starts from the client without
    // a base year; the first one was built for the other client.
    TfrmRelListagemFormatacao t2(*dm);
    EXPECT_FALSE(t2.confirma());
    // Two messages, from the by-client exam grouping and from the client without a base year. The
    // two previews counted below are the by-exam and sector groupings, so a refused listing opens
    // no preview.
    EXPECT_EQ(dialogos->textos(), QStringList(2, QStringLiteral("Não há registros nestes parâmetros")));
    EXPECT_EQ(titulos.size(), 2);
}

// Enter goes to the next option and Esc back, on both formatting screens;
// neither previews nor closes.
TEST_F(RelListagemFormatacaoTela, EnterAndEscWalkTheOptions)
{
    {
        // Each screen lives in its own block, so the first is destroyed before the second is shown
        // and can't keep the focus.
        TfrmRelListagemFormatacao t(*dm);
        t.show();
        // Makes the screen the active window before the focus is set, as keyboard focus in Qt
        // belongs to the active window.
        QApplication::setActiveWindow(&t);
        auto* cbSetor = acha<QComboBox>(t, "cbSetor");
        cbSetor->setFocus();
        QTest::keyClick(cbSetor, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), acha<QWidget>(t, "rgAgrupar_0"));
        QTest::keyClick(t.focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(t.focusWidget(), cbSetor);
        // The numeric keypad's Enter is a different Qt key from Return, so it needs its own check
        // that it moves the focus too.
        QTest::keyClick(cbSetor, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(t.focusWidget(), acha<QWidget>(t, "rgAgrupar_0"));
        EXPECT_TRUE(t.isVisible());
    }
    {
        TfrmRelFormatacao t(*dm);
        t.show();
        QApplication::setActiveWindow(&t);
        auto* cbCliente = acha<QComboBox>(t, "cbCliente");
        cbCliente->setFocus();
        QTest::keyClick(cbCliente, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), acha<QWidget>(t, "cbSetor"));
        QTest::keyClick(t.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), acha<QWidget>(t, "cbOcultarExames"));
        QTest::keyClick(t.focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(t.focusWidget(), acha<QWidget>(t, "cbSetor"));
        EXPECT_TRUE(t.isVisible());
        // The walk reached this check box with Return and left it with Esc, and neither key may
        // have ticked it.
        EXPECT_FALSE(acha<QCheckBox>(t, "cbOcultarExames")->isChecked());
    }
    // Covers both blocks: if Enter had confirmed either screen, the handler would have recorded a
    // title.
    EXPECT_TRUE(titulos.isEmpty());
}

} // namespace

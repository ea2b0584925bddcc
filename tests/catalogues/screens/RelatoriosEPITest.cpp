// The protective-equipment printouts over a real database: sheets numbered
// per client without the lines of deleted equipment, the service order's
// risks from the employee's group, the client's document as printed, the
// refusal with nothing ticked, the selected client put back on close, and
// the record's two printouts.
#include "catalogues/RelatoriosEPI.h"
#include "catalogues/FichasEPI.h"
#include "catalogues/screens/RelatoriosEPITelas.h"
#include "support/Referencia.h"

#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QTableWidget>

namespace Sql = zk::data::Sql;
namespace F = FichasEPI;

namespace {

// Binds the shared comparison to this folder's references, so a test gives only a name and the
// dumped text. The zktest:: qualifier picks the three-argument helper over this function of the
// same name.
void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/catalogues/screens/golden"), nome, dump);
}

// Encodes a plain w by h picture as PNG bytes in memory, so logo tests need no image file on disk.
// The size is the only thing a test can recognise later, as in "image 40x20".
QByteArray imagemPng(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; filling it keeps the encoded bytes the same from run
    // to run.
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// Builds one printed employee without a database. The braces fill empregado by position, so a
// change in the order of its fields must be followed here. The id matters to the service order,
// whose risks are keyed by it; cnpj is passed in already masked.
F::Impressao impressao(int id, const char* nome, const char* cliente, const char* cnpj)
{
    F::Impressao i;
    i.empregado = { id, 1, 2, 3, QString::fromUtf8(nome) };
    i.nomeSetor = QStringLiteral("PRODUÇÃO");
    i.nomeFuncao = QStringLiteral("SOLDADOR");
    i.nomeCliente = QString::fromUtf8(cliente);
    i.cnpj = QString::fromUtf8(cnpj);
    return i;
}

// Runs the three report builders on hand-made data and compares each dump with its stored
// reference. It needs neither screen nor database, hence TEST and not the fixture; a deliberate
// layout change means changing the reference too.
TEST(RelatoriosEPIModelos, PrintoutsMatchTheirReferences)
{
    // The rows are already grouped as the report expects them: two lines on one sheet, a second
    // sheet for the same client, then another client. The MASCARA line has null brand and model,
    // so the reference also covers blank cells.
    const QVector<F::LinhaPlanilha> linhas = {
        { 1, 10, QStringLiteral("ALFA LTDA"), QStringLiteral("CALDEIRARIA"), QStringLiteral("BOTA"),
            QStringLiteral("BRACOL"), QStringLiteral("B1"), QStringLiteral("111") },
        { 1, 10, QStringLiteral("ALFA LTDA"), QStringLiteral("CALDEIRARIA"), QStringLiteral("LUVA"),
            QStringLiteral("DANNY"), QStringLiteral("L2"), QStringLiteral("222") },
        { 1, 11, QStringLiteral("ALFA LTDA"), QStringLiteral("SOLDA"), QStringLiteral("MASCARA"), QString(), QString(),
            QStringLiteral("333") },
        { 2, 12, QStringLiteral("BETA LTDA"), QStringLiteral("ESTOQUE"), QStringLiteral("CAPACETE"),
            QStringLiteral("MSA"), QStringLiteral("V-GARD"), QStringLiteral("444") },
    };
    confereReferencia(QStringLiteral("PlanilhasEPI"), RelatoriosEPI::planilhas(linhas).dump());
    const QVector<F::Impressao> dois = { impressao(7, "ANA", "GAMA SA", "12.345.678/0001-95"),
        impressao(8, "BRUNO", "GAMA SA", "12.345.678/0001-95") };
    confereReferencia(QStringLiteral("FichaEPI"), RelatoriosEPI::fichas(dois).dump());
    // Only employee 7 gets risks. Employee 8 has no entry in the hash, so the reference also fixes
    // how an order without risks prints.
    QHash<int, QVector<F::Risco>> riscos;
    riscos.insert(7,
        { { QStringLiteral("F"), 1, QStringLiteral("Físico"), QStringLiteral("RUIDO CONTINUO") },
            { QStringLiteral("Q"), 2, QStringLiteral("Químico"), QStringLiteral("TOLUENO") } });
    confereReferencia(QStringLiteral("OrdemServico"), RelatoriosEPI::ordens(dois, riscos, imagemPng(40, 20)).dump());
}

// Opens the real screens over the test database but catches each preview as text. A test acts on a
// screen, then reads what would have been shown from titulos and dumps.
class RelatoriosEPITela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // The report arrives by reference, so its dump is taken at once and only text is kept.
        // Both lists grow together: titulos[i] is the title of dumps[i].
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
    }
    void TearDown() override
    {
        // The handler is global to the program and captures this fixture, so it is cleared before
        // the fixture goes; left in place, a later preview would write into a destroyed object.
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    // Adds one piece of equipment with an id from the sequence and returns that id. Brand and
    // certificate are the same for all, so tests tell items apart by description.
    int epi(const QString& d)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_EPI")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO, MARCA, CA_ESOCIAL) VALUES (:ID, :D, 'MARCA X', '123')"),
            { { QStringLiteral("ID"), id }, { QStringLiteral("D"), d } });
        return id;
    }
    // Creates a sheet for one client and sector, then one line for each equipment id given. The
    // equipment must be created first, since the lines hold only its id.
    int planilha(int cli, int setor, const QList<int>& epis)
    {
        // The counter is static, so ids keep rising across tests in one run. The first sheet gets
        // 101, which also keeps the stored id clearly different from the printed number, which
        // starts at 1.
        static int proxima = 100;
        const int id = ++proxima;
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PPRA_PLANILHA_DE_EPI (ID_PLANILHA, ID_CLIENTE, ID_SETOR) VALUES (:P, :C, :S)"),
            { { QStringLiteral("P"), id }, { QStringLiteral("C"), cli }, { QStringLiteral("S"), setor } });
        for (int e : epis)
            Sql::exec(db(),
                QStringLiteral("INSERT INTO PPRA_PLANILHA_DE_EPI_EPIS (ID_PLANILHA, ID_EPI) VALUES (:P, :E)"),
                { { QStringLiteral("P"), id }, { QStringLiteral("E"), e } });
        return id;
    }
    // A PCMSO group of the base year for the sector and function, with one agent per letter.
    void grupo(int cli, int setor, int funcao, int ano, const QList<QPair<QString, QString>>& agentes)
    {
        // Each call takes two numbers from escopo: the first call uses 501 for the PCMSO and 502
        // for the group, the second 503 and 504. Agents count separately from 901.
        static int escopo = 500, agente = 900;
        // The group inserted below doesn't carry this id; the two rows share only client and base
        // year, so both must be written with the same values.
        Sql::exec(db(), QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (:P, :C, :A)"),
            { { QStringLiteral("P"), ++escopo }, { QStringLiteral("C"), cli }, { QStringLiteral("A"), ano } });
        const int g = ++escopo;
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE) VALUES (:G, :C, :S, :A)"),
            { { QStringLiteral("G"), g }, { QStringLiteral("C"), cli }, { QStringLiteral("S"), setor },
                { QStringLiteral("A"), ano } });
        // Ties the group to a single function. An employee in the same sector with another
        // function therefore has no group, which the service order test relies on.
        Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:G, :F)"),
            { { QStringLiteral("G"), g }, { QStringLiteral("F"), funcao } });
        // In each pair, first is the risk letter and second the agent's description. The agent is
        // inserted before the link that names it.
        for (const auto& a : agentes) {
            const int id = ++agente;
            Sql::exec(db(),
                QStringLiteral(
                    "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO) VALUES (1, :ID, :R, :D)"),
                { { QStringLiteral("ID"), id }, { QStringLiteral("R"), a.first }, { QStringLiteral("D"), a.second } });
            Sql::exec(db(),
                QStringLiteral(
                    "INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (:G, :R, :ID)"),
                { { QStringLiteral("G"), g }, { QStringLiteral("R"), a.first }, { QStringLiteral("ID"), id } });
        }
    }
    QStringList titulos, dumps;
};

TEST(FichasEPIDocumento, ClientDocumentPrintsMaskedByLength)
{
    // Fourteen characters take the CNPJ mask, letters included, and eleven the CPF mask; a value
    // already masked passes unchanged. For other lengths the two forms differ: Lista prints
    // "123456789" as it stands, while Ficha leaves it blank.
    const struct {
        const char* valor;
        const char* lista;
        const char* ficha;
    } casos[] = {
        { "12345678000195", "12.345.678/0001-95", "12.345.678/0001-95" },
        { "12ABC34501DE35", "12.ABC.345/01DE-35", "12.ABC.345/01DE-35" },
        { "12345678909", "123.456.789-09", "123.456.789-09" },
        { "1234567/0001", "1234567/0001", "" },
        { "12.345.678/0001-95", "12.345.678/0001-95", "12.345.678/0001-95" },
        { "123456789", "123456789", "" },
        { "", "", "" },
    };
    // EXPECT lets the remaining cases run after a failure, and the streamed value tells which one
    // failed.
    for (const auto& c : casos) {
        EXPECT_EQ(F::documentoImpresso(QString::fromLatin1(c.valor), F::Documento::Lista), QString::fromLatin1(c.lista))
            << c.valor;
        EXPECT_EQ(F::documentoImpresso(QString::fromLatin1(c.valor), F::Documento::Ficha), QString::fromLatin1(c.ficha))
            << c.valor;
    }
}

// Covers both the query and the screen with two sheets for ALFA and one for BETA, where one ALFA
// line points to equipment that is then deleted.
TEST_F(RelatoriosEPITela, SheetsRestartTheirNumbersPerClientAndLeaveDeletedEquipmentOut)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA LTDA" } });
    const int a1 = zktest::makeSector(db(), a, { { "DESCRICAO", "CALDEIRARIA" } });
    const int a2 = zktest::makeSector(db(), a, { { "DESCRICAO", "SOLDA" } });
    const int b1 = zktest::makeSector(db(), b, { { "DESCRICAO", "ESTOQUE" } });
    const int luva = epi(QStringLiteral("LUVA"));
    const int bota = epi(QStringLiteral("BOTA"));
    const int apagado = epi(QStringLiteral("OCULOS APAGADO"));
    planilha(a, a1, { luva, apagado });
    planilha(a, a2, { bota });
    planilha(b, b1, { luva, bota });
    // The deletion comes after the sheets are built, so the report has to cope with equipment that
    // was once on a sheet. Of the five lines inserted, four remain to be listed.
    Sql::exec(db(), QStringLiteral("DELETE FROM EPI WHERE ID_EPI = :E"), { { QStringLiteral("E"), apagado } });

    // With zero for both filters the rows of both clients come back.
    const auto linhas = F::planilhas(db(), 0, 0);
    ASSERT_EQ(linhas.size(), 4);
    TfrmRelEPIs t(*dm);
    acha<QComboBox>(t, "cbCliente")->setCurrentIndex(0); // "Todos"
    ASSERT_TRUE(t.confirma());
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_EQ(titulos.first(), QStringLiteral("Planilhas de EPIs"));
    const QString d = dumps.first();
    EXPECT_FALSE(d.contains(QStringLiteral("OCULOS APAGADO")));
    // ALFA: sheets 1 and 2; BETA starts again at 1.
    const qsizetype alfa = d.indexOf(QStringLiteral("ALFA LTDA")), beta = d.indexOf(QStringLiteral("BETA LTDA"));
    // indexOf gives -1 for a missing name, so these two checks prove that both clients are printed
    // as well as their order.
    ASSERT_GE(alfa, 0);
    ASSERT_GT(beta, alfa);
    QStringList numeros;
    // The number is the last quoted text on each mPlanilha line. Splitting at the quotes leaves an
    // empty piece after the closing one, so the value is the piece at -2: a line ending in "2" in
    // quotes yields 2.
    for (const QString& l : d.split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral("mPlanilha")))
            numeros << l.section(QLatin1Char('"'), -2, -2);
    EXPECT_EQ(numeros, (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1") }))
        << d.toStdString();
}

// Follows the risks from the query to the printed order for two employees of one sector: ANA,
// whose function has a group, and BRUNO, whose function has none.
TEST_F(RelatoriosEPITela, ServiceOrderListsTheGroupsRisksAndNoneWithoutAGroup)
{
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA SA" }, { "CNPJ_CPF", "12345678000195" } });
    dm->cliente().seleciona(cli);
    const int setor = zktest::makeSector(db(), cli);
    const int funcao = zktest::makeFunction(db(), cli);
    const int outra = zktest::makeFunction(db(), cli, { { "DESCRICAO", "OUTRA" } });
    // An older group for the same sector and function. Its RUIDO ANTIGO must not reach the order,
    // which shows that groups of different years aren't merged.
    grupo(cli, setor, funcao, 2025, { { QStringLiteral("F"), QStringLiteral("RUIDO ANTIGO") } });
    // TOLUENO is inserted first, yet the query is expected to give Físico before Químico, so the
    // order checked below can't come from insertion.
    grupo(cli, setor, funcao, 2026,
        { { QStringLiteral("Q"), QStringLiteral("TOLUENO") },
            { QStringLiteral("F"), QStringLiteral("RUIDO CONTINUO") } });
    const int ana = zktest::makeEmployee(
        db(), cli, { { "NOME", "ANA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
    zktest::makeEmployee(db(), cli, { { "NOME", "BRUNO" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", outra } });
    // CARLA is dismissed and must not appear in the grid, which leaves two rows of the three
    // employees.
    zktest::makeEmployee(db(), cli, { { "NOME", "CARLA" }, { "DEMITIDO", "S" } });

    const auto riscos = F::riscosDoEmpregado(db(), cli, setor, funcao);
    ASSERT_EQ(riscos.size(), 2);
    EXPECT_EQ(riscos[0].descricaoRisco, QStringLiteral("Físico"));
    EXPECT_EQ(riscos[0].descricaoAgente, QStringLiteral("RUIDO CONTINUO"));
    EXPECT_EQ(riscos[1].descricaoRisco, QStringLiteral("Químico"));
    EXPECT_TRUE(F::riscosDoEmpregado(db(), cli, setor, outra).isEmpty());

    TfrmRelatorioFicha_EPI t(*dm);
    auto* grade = acha<QTableWidget>(t, "dbgEmpregados");
    ASSERT_EQ(grade->rowCount(), 2); // never dismissed only
    // No row is ticked yet, so printing must refuse with the message and produce no preview.
    EXPECT_FALSE(t.imprime());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você deve selecionar pelo menos um empregado.")));
    EXPECT_TRUE(dumps.isEmpty());

    clica(t, "bbSelecionarTodos");
    acha<QRadioButton>(t, "rbOrdemServico")->setChecked(true);
    QVector<F::Impressao> confirmados;
    // Stands in for the confirmation step: it keeps the list about to be printed and answers true
    // so that printing goes on. The list already holds the masked document, as checked below.
    t.confirmacao = [&](const QVector<F::Impressao>& l) {
        confirmados = l;
        return true;
    };
    ASSERT_TRUE(t.imprime());
    ASSERT_EQ(confirmados.size(), 2);
    EXPECT_EQ(confirmados[0].cnpj, QStringLiteral("12.345.678/0001-95"));
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_EQ(titulos.first(), QStringLiteral("Listagem das Ordens de Serviço"));
    const QString d = dumps.first();
    // Cuts the dump at the first BRUNO, so the text before it is ANA's order and the rest is his.
    // This holds only while ANA prints first; if the name were missing, the cut would mean
    // nothing, hence the ASSERT.
    const qsizetype bruno = d.indexOf(QStringLiteral("BRUNO"));
    ASSERT_GT(bruno, 0);
    const QString deAna = d.left(bruno), deBruno = d.mid(bruno);
    EXPECT_TRUE(deAna.contains(QStringLiteral("TOLUENO")));
    EXPECT_TRUE(deAna.contains(QStringLiteral("RUIDO CONTINUO")));
    EXPECT_FALSE(d.contains(QStringLiteral("RUIDO ANTIGO")));
    // The risks heading still prints for an employee without a group; only the entries under it
    // are absent.
    EXPECT_TRUE(deBruno.contains(QStringLiteral("RISCOS OCUPACIONAIS:")));
    EXPECT_FALSE(deBruno.contains(QStringLiteral("TOLUENO")));
    EXPECT_TRUE(deAna.contains(QStringLiteral("12.345.678/0001-95")));
    (void)ana;
}

// Each screen must return to the client selected when it was opened, whether the change came from
// its own box or from elsewhere while it was open.
TEST_F(RelatoriosEPITela, ScreensPutTheSelectedClientBackOnClose)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA LTDA" } });
    dm->cliente().seleciona(a);
    {
        TfrmRelEPIs t(*dm);
        auto* cb = acha<QComboBox>(t, "cbCliente");
        cb->setCurrentIndex(cb->findData(b));
        EXPECT_EQ(dm->cliente().id(), b);
        t.reject();
    }
    EXPECT_EQ(dm->cliente().id(), a);
    {
        TfrmRelatorioFicha_EPI t(*dm);
        // Changes the client behind the screen's back, after construction. Neither client was
        // given employees, so printing stops with the message, and closing must still bring back
        // the first client.
        dm->cliente().seleciona(b);
        // ALFA has no employee to list.
        EXPECT_FALSE(t.imprime());
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não existem registros nestes parâmetros")));
        t.reject();
    }
    EXPECT_EQ(dm->cliente().id(), a);
    EXPECT_TRUE(dumps.isEmpty());
}

// Opens both printouts by their registered names, as for one employee record, and checks that
// employee and client are taken from that record.
TEST_F(RelatoriosEPITela, RecordPrintsItsEmployeesSheetAndOrder)
{
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "DELTA ME" }, { "CNPJ_CPF", "123456789" } });
    const int emp = zktest::makeEmployee(db(), cli, { { "NOME", "DORA" } });
    const int ficha = zktest::makeRecord(db(), emp);
    // Selects a client other than the record's owner; DELTA ME can then appear in the printouts
    // only if it is read through the record.
    dm->cliente().seleciona(zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO" } }));
    Telas::registra(
        QStringLiteral("TfrmRelatorioFICHAEPI"), [this](QWidget* p) { return new TfrmRelatorioFICHAEPI(*dm, p); });
    Telas::registra(QStringLiteral("TfrmRelatorioOrdemServico"),
        [this](QWidget* p) { return new TfrmRelatorioOrdemServico(*dm, p); });
    Telas::Abertura ab;
    // One hook serves both screens because both derive from TfrmRelatorioFichaRegistro, which
    // holds IdFicha; the static_cast depends on that. The id has to be set before the screen
    // prints.
    ab.prepara = [ficha](QWidget* w) { static_cast<TfrmRelatorioFichaRegistro*>(w)->IdFicha = ficha; };
    Telas::abre(QStringLiteral("TfrmRelatorioFICHAEPI"), nullptr, ab);
    Telas::abre(QStringLiteral("TfrmRelatorioOrdemServico"), nullptr, ab);
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_EQ(titulos,
        (QStringList {
            QStringLiteral("Ficha de Controle de Entrega de EPIs Individual"), QStringLiteral("Ordem de Serviços") }));
    for (const QString& d : dumps) {
        EXPECT_TRUE(d.contains(QStringLiteral("DORA")));
        EXPECT_TRUE(d.contains(QStringLiteral("DELTA ME")));
    }
    // Nine characters are no document: the line stays empty.
    EXPECT_FALSE(dumps[1].contains(QStringLiteral("123456789")));
}

// Changes the parameter and the stored logo on each pass and checks the picture in the printed
// order. The frame keeps its place and size in all four cases; only its content changes.
TEST_F(RelatoriosEPITela, ServiceOrderLogoComesFromMemoryWhenTheParameterAsksForIt)
{
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "LOGO SA" } });
    zktest::makeEmployee(db(), cli, { { "NOME", "EVA" } });
    dm->cliente().seleciona(cli);
    // The picture shows only with the parameter at 1 and bytes that decode as an image. A
    // parameter of 0, the undecodable "nada" and a missing logo each leave the frame empty without
    // stopping the printing.
    const struct {
        int parametro;
        QByteArray logo;
        const char* mostra;
    } casos[] = {
        { 1, imagemPng(40, 20), "picture Logotipo [38,38 140x60] image 40x20" },
        { 0, imagemPng(40, 20), "picture Logotipo [38,38 140x60] empty" },
        { 1, QByteArray("nada"), "picture Logotipo [38,38 140x60] empty" },
        { 1, QByteArray(), "picture Logotipo [38,38 140x60] empty" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mostra);
        // Clears both the session user's row and the fixed id 99999, so the insert below starts
        // from the same state on each pass and the case's value is the only one for this user.
        Sql::exec(db(),
            QStringLiteral(
                "DELETE FROM PARAMETROS WHERE (ID_EMPRESA = :E AND ID_USUARIO = :U) OR ID_PARAMETRO = 99999"),
            { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
        Sql::exec(db(),
            QStringLiteral(
                "INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MOSTRAR_LOGOTIPO_CLIENTE_PCMSO) "
                "VALUES (99999, :E, :U, :M)"),
            { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel },
                { QStringLiteral("M"), c.parametro } });
        // An empty logo is bound as a null of byte array type, so the last case stores NULL and
        // not a zero-length value.
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET LOGO_CLIENTE = :L WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("L"), c.logo.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(c.logo) },
                { QStringLiteral("C"), cli } });
        // Without this the count below would include earlier passes, and first() would keep
        // returning the first case's report.
        dumps.clear();
        dm->recarregaParametros(); // each case opens the screen from the menu
        TfrmRelatorioFicha_EPI t(*dm);
        clica(t, "bbSelecionarTodos");
        acha<QRadioButton>(t, "rbOrdemServico")->setChecked(true);
        t.confirmacao = [](const QVector<F::Impressao>&) { return true; };
        ASSERT_TRUE(t.imprime());
        ASSERT_EQ(dumps.size(), 1);
        EXPECT_TRUE(dumps.first().contains(QString::fromLatin1(c.mostra))) << dumps.first().left(400).toStdString();
    }
}

} // namespace

// The listing options' checks and the employee spreadsheet behind the
// employee registry's button, offscreen with the dialog double.
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/spreadsheet/SheetReader.h"
#include "registry/clients/screens/ClientesTipoImp.h"
#include "registry/clients/screens/PlanilhasClientes.h"
#include "registry/clients/screens/TelasClientes.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/screens/TelaTest.h"

#include "platform/report/PreparedReport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using Dialogos::Botao;

namespace {

const QString kTresLinhas = QStringLiteral("A  opção de desativar clientes está marcada,\n"
                                           "porém a qtd. de dias para desativação deverá\n"
                                           "ser superior ou igual a 3 meses.");

// Keeps the options dialog as a member, so a test can confirm it several times and look at its
// state between attempts.
class ListagensTela : public zktest::TelaTest {
protected:
    // Replaces the candidate count with a fixed 4 and records the months asked for. The question's
    // text is then known in advance and does not depend on the clients in the database.
    void abreOpcoes()
    {
        tela = std::make_unique<TfrmClientesTipoImp>(*dm);
        tela->contaCandidatos = [this](int meses) {
            mesesPedidos = meses;
            return 4;
        };
        tela->show();
    }
    // Only fills in the options; the caller then picks the button, as confirming and exporting
    // both run the same checks.
    void desativar(int meses)
    {
        acha<QCheckBox>(*tela, "cgDesativarClientes")->setChecked(true);
        acha<QSpinBox>(*tela, "edtMeses")->setValue(meses);
    }
    std::unique_ptr<TfrmClientesTipoImp> tela;
    // Stays 0 until the dialog asks for the count, so a 3 here proves that the months came from
    // the spin box.
    int mesesPedidos = 0;
};

} // namespace

// Goes through the barriers in the order a user meets them: the minimum of months, the question
// with the count, then the warning. At each one Tag must stay 0 and the dialog open, until the
// last round passes them all.
TEST_F(ListagensTela, DeactivationNeedsThreeMonthsTheAnswerAndTheWarning)
{
    abreOpcoes();
    // The dialog opens with 6 months and the option unticked, so nothing is deactivated unless the
    // user asks for it.
    EXPECT_EQ(acha<QSpinBox>(*tela, "edtMeses")->value(), 6);
    EXPECT_FALSE(acha<QCheckBox>(*tela, "cgDesativarClientes")->isChecked());

    // One month below the limit: 2 is refused, while the 3 set further down is accepted and
    // reaches the question.
    desativar(2);
    clica(*tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(kTresLinhas));
    EXPECT_EQ(tela->Tag, 0);
    EXPECT_TRUE(tela->isVisible());

    // "Não" to the question: still open, nothing to deactivate.
    desativar(3);
    // The answer is queued before the click, since the question opens and closes within it.
    dialogos->respostas.enqueue(Botao::Nao);
    clica(*tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você escolheu por desativar vários clientes.\n"
                                                 "4 clientes serão desativados.\n"
                                                 "Tem certeza que deseja prosseguir?")));
    EXPECT_EQ(mesesPedidos, 3);
    EXPECT_EQ(tela->Tag, 0);
    // Must stay false although the box is ticked: it reports a confirmed deactivation, not the
    // state of the box.
    EXPECT_FALSE(tela->DesativarClientes);
    EXPECT_TRUE(tela->isVisible());

    // The warning closed without "&Avançar": still open.
    dialogos->respostas.enqueue(Botao::Sim);
    // Registered before the click because the warning is modal and clica() does not return until
    // it closes. LMDButton1 is the button that leaves it without going on.
    quandoAbrir<TfrmDesativacaoMensagem>([](TfrmDesativacaoMensagem& m) { clica(m, "LMDButton1"); });
    clica(*tela, "bbConfirma");
    EXPECT_EQ(tela->Tag, 0);
    EXPECT_FALSE(tela->DesativarClientes);
    EXPECT_TRUE(tela->isVisible());

    // "Sim" and "&Avançar" through "&Exportar dados": confirmed for export.
    dialogos->respostas.enqueue(Botao::Sim);
    quandoAbrir<TfrmDesativacaoMensagem>([](TfrmDesativacaoMensagem& m) { clica(m, "bbConfirma"); });
    // The export button passes through the same question and warning; what differs is Exportando,
    // which tells the caller what to do with the rows.
    clica(*tela, "bbExportaExcel");
    EXPECT_EQ(tela->Tag, 1);
    EXPECT_TRUE(tela->DesativarClientes);
    EXPECT_TRUE(tela->Exportando);
    EXPECT_EQ(tela->meses(), 3);
    EXPECT_FALSE(tela->isVisible());
}

TEST_F(ListagensTela, DatesOrderingBoxesAndChosenOptions)
{
    abreOpcoes();
    // The start is one day after the end, the smallest range that must be refused.
    acha<zk::grid::DateEdit>(*tela, "edtDataInicial")->setDate(QDate(2024, 5, 10));
    acha<zk::grid::DateEdit>(*tela, "edtDataFinal")->setDate(QDate(2024, 5, 9));
    clica(*tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));
    EXPECT_EQ(tela->Tag, 0);
    EXPECT_TRUE(tela->isVisible());

    // The two ordering boxes exclude each other. Ticking ficha clears vidas, and ticking vidas
    // again clears ficha, so ordem() has a single answer, here Vidas.
    auto* vidas = acha<QCheckBox>(*tela, "cgOrdemQtdVidas");
    auto* ficha = acha<QCheckBox>(*tela, "cgOrdenarUltimaFicha");
    vidas->setChecked(true);
    ficha->setChecked(true);
    EXPECT_FALSE(vidas->isChecked());
    vidas->setChecked(true);
    EXPECT_FALSE(ficha->isChecked());
    EXPECT_EQ(tela->ordem(), ListagemClientes::Ordem::Vidas);

    // Start and end on the same day, 10 May, form a valid range, so the confirmation now goes
    // through.
    acha<zk::grid::DateEdit>(*tela, "edtDataFinal")->setDate(QDate(2024, 5, 10));
    // Both grouping boxes are ticked, holding last, and agrupamento() must report a single
    // grouping: Holding.
    acha<QCheckBox>(*tela, "cgAgruparSetorEconomico")->setChecked(true);
    acha<QCheckBox>(*tela, "cgAgruparPorHolding")->setChecked(true);
    digita(*tela, "cbEstado", QStringLiteral("GO"));
    clica(*tela, "bbConfirma");
    EXPECT_EQ(tela->Tag, 1);
    EXPECT_FALSE(tela->Exportando);
    EXPECT_FALSE(tela->DesativarClientes);
    EXPECT_EQ(tela->agrupamento(), ListagemClientes::Agrupamento::Holding);
    const ListagemClientes::Filtros f = tela->filtros();
    EXPECT_EQ(f.estado, QStringLiteral("GO"));
    // This and tipoCliente were not touched in the dialog, so they show what the filters carry by
    // default.
    EXPECT_EQ(f.situacao, 0);
    EXPECT_EQ(f.tipoCliente, 3);
    EXPECT_EQ(f.dataInicial, QDate(2024, 5, 10));
    EXPECT_EQ(f.dataFinal, QDate(2024, 5, 10));
}

// Runs the export from button to file with the file dialog and the opening program replaced, then
// reads the written spreadsheet back.
TEST_F(ListagensTela, EmployeeSpreadsheetOfTheSelectedClient)
{
    const QString pasta
        = qEnvironmentVariable("ZK_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/test-output/planilhas-tela");
    QDir().mkpath(pasta);
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "PLANILHA LTDA" } });
    const int setor = zktest::makeSector(db(), cli);
    const int funcao = zktest::makeFunction(db(), cli);
    // BRUNO is inserted before ALICE so that the sorted output can be told from insertion order,
    // and CARLA is dismissed so that she must be left out. The explicit QVariant gives the three
    // tuples one type, which the braced list needs.
    for (const auto& [nome, cpf, demitido] : { std::tuple { "BRUNO", "01234567890", QVariant() },
             std::tuple { "ALICE", "98765432100", QVariant() }, std::tuple { "CARLA", "11122233344", QVariant("S") } })
        zktest::makeEmployee(db(), cli,
            { { "NOME", nome }, { "CPF", cpf }, { "DEMITIDO", demitido }, { "CODIGO_SETOR", setor },
                { "CODIGO_FUNCAO", funcao } });
    // The screen takes no client as an argument; it exports the one selected here, so the
    // selection comes first.
    dm->cliente().seleciona(cli);

    QString proposto;
    QStringList abertos;
    // These hooks are shared by the whole program. The originals are kept to be put back, as the
    // replacements hold references to locals of this test.
    const auto escolhe = PlanilhasClientes::escolheArquivo;
    const auto abre = PlanilhasClientes::abreArquivo;
    // Records the proposed path and answers with one that has no extension, so the code under test
    // has to add ".xlsx" itself.
    PlanilhasClientes::escolheArquivo = [&](QWidget*, const QString& p) {
        proposto = p;
        return pasta + QStringLiteral("/Empregados");
    };
    // Returning false reports that no program opened the file, which leads to the message with the
    // path.
    PlanilhasClientes::abreArquivo = [&](const QString& c) {
        abertos << c;
        return false;
    };
    // The employee registry's "Planilha" opens it by this name.
    registraTelasClientes();
    EXPECT_TRUE(Telas::registrada(QStringLiteral("TfrmExportaEmpregados")));
    TfrmExportaEmpregados t(*dm);
    t.show();
    clica(t, "bbExportar");
    // Put back straight after the export, before the first ASSERT that could leave the test early.
    PlanilhasClientes::escolheArquivo = escolhe;
    PlanilhasClientes::abreArquivo = abre;

    EXPECT_TRUE(proposto.endsWith(QStringLiteral("/Empregados.xlsx")));
    const QString arquivo = pasta + QStringLiteral("/Empregados.xlsx");
    EXPECT_EQ(t.arquivo, arquivo);
    EXPECT_EQ(abertos, QStringList { arquivo });
    // Nothing opened it: the message gives the path.
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não foi possível abrir a planilha com o programa padrão.\n"
                                                 "O arquivo foi gravado em:\n%1")
                                      .arg(QDir::toNativeSeparators(arquivo))));
    const zk::spreadsheet::Sheet s = zk::spreadsheet::readXlsx(arquivo);
    // One heading row plus ALICE and BRUNO.
    ASSERT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.cell(0, 0), QStringLiteral("Nome do Empregado"));
    EXPECT_EQ(s.cell(0, 11), QStringLiteral("Matrícula"));
    EXPECT_EQ(s.cell(1, 0), QStringLiteral("ALICE"));
    EXPECT_EQ(s.cell(2, 0), QStringLiteral("BRUNO"));
    // The leading zero survives, so the CPF was written as text and not as a number.
    EXPECT_EQ(s.cell(2, 9), QStringLiteral("01234567890"));
}

TEST_F(ListagensTela, AFailedWriteShowsTheMessageAndLeavesNoFile)
{
    // The folder is not created here, unlike in the other tests, so the file cannot be written.
    const QString caminho = QDir::tempPath() + QStringLiteral("/nao-existe-zk-listagens/Clientes.xlsx");
    const auto escolhe = PlanilhasClientes::escolheArquivo;
    const auto abre = PlanilhasClientes::abreArquivo;
    bool abriu = false;
    PlanilhasClientes::escolheArquivo = [&](QWidget*, const QString&) { return caminho; };
    // Assigns and returns true in one step; abriu therefore shows whether an attempt was made to
    // open a file that was not written.
    PlanilhasClientes::abreArquivo = [&](const QString&) { return abriu = true; };
    const QString escrito = PlanilhasClientes::exporta(
        nullptr, QStringLiteral("Clientes.xlsx"), { QStringLiteral("IdCliente") }, { { QStringLiteral("1") } });
    PlanilhasClientes::escolheArquivo = escolhe;
    PlanilhasClientes::abreArquivo = abre;
    // An empty path is how exporta() tells its caller that nothing was written.
    EXPECT_TRUE(escrito.isEmpty());
    EXPECT_FALSE(abriu);
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("Aconteceu um erro desconhecido durante a conversãoda tabela para o  Ms-Excel")));
}

// Runs the same flow twice, once printed and once exported. The hooks stand in for the user at the
// options dialog and for the report viewer.
TEST_F(ListagensTela, ListingFlowPrintsTheChosenTemplateAndExportsTheRows)
{
    dm->Cliente_Avulso_Particular = QStringLiteral("PARTICULAR FLUXO");
    // Two clients in TO and one in AC: the state filter must keep the first two, the walk-in
    // client among them, and drop the third.
    const int avulso = zktest::makeClient(db(),
        { { "RAZAO_SOCIAL", "PARTICULAR FLUXO" }, { "ESTADO", "TO" }, { "CNPJ_CPF", "01234567890" },
            { "FANTASIA", "BALCAO" } });
    zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO DO TOCANTINS" }, { "ESTADO", "TO" } });
    zktest::makeClient(db(), { { "RAZAO_SOCIAL", "DE OUTRO ESTADO" }, { "ESTADO", "AC" } });

    QString titulo;
    QString texto;
    const auto mostra = ListagemClientesTela::mostra;
    // Keeps the title and the text dump of the report instead of showing it, so the printed
    // content can be searched.
    ListagemClientesTela::mostra = [&](const zk::report::PreparedReport& r, const QString& t) {
        titulo = t;
        texto = r.dump();
    };
    // Called by executa() with the options dialog it created; showing, filling and confirming
    // happen here, in place of the user.
    ListagemClientesTela::preparaOpcoes = [](TfrmClientesTipoImp& o) {
        o.show();
        acha<QCheckBox>(o, "cgAgruparPorHolding")->setChecked(true);
        digita(o, "cbEstado", QStringLiteral("TO"));
        clica(o, "bbConfirma");
    };
    ListagemClientesTela::executa(*dm, nullptr, QStringLiteral("RAZAO_SOCIAL"));
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Clientes - Agrupado por Holding"));
    EXPECT_TRUE(texto.contains(QStringLiteral("OUTRO DO TOCANTINS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PARTICULAR FLUXO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("DE OUTRO ESTADO")));

    // "&Exportar dados": the same rows into Clientes.xlsx, nothing printed.
    const QString pasta
        = qEnvironmentVariable("ZK_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/test-output/planilhas-tela");
    QDir().mkpath(pasta);
    const QString arquivo = pasta + QStringLiteral("/Clientes.xlsx");
    // Removes the file of an earlier run; otherwise a failed export could pass by reading old
    // rows.
    QFile::remove(arquivo);
    const auto escolhe = PlanilhasClientes::escolheArquivo;
    const auto abre = PlanilhasClientes::abreArquivo;
    PlanilhasClientes::escolheArquivo = [&](QWidget*, const QString&) { return arquivo; };
    PlanilhasClientes::abreArquivo = [](const QString&) { return true; };
    // The viewer hook is still installed, so a title that stays empty proves that the export
    // printed nothing.
    titulo.clear();
    ListagemClientesTela::preparaOpcoes = [](TfrmClientesTipoImp& o) {
        o.show();
        digita(o, "cbEstado", QStringLiteral("TO"));
        clica(o, "bbExportaExcel");
    };
    ListagemClientesTela::executa(*dm, nullptr, QStringLiteral("RAZAO_SOCIAL"));
    // Back to an empty function, so that a later run is not driven by this test's choices.
    ListagemClientesTela::preparaOpcoes = {};
    ListagemClientesTela::mostra = mostra;
    PlanilhasClientes::escolheArquivo = escolhe;
    PlanilhasClientes::abreArquivo = abre;

    EXPECT_TRUE(titulo.isEmpty());
    const zk::spreadsheet::Sheet s = zk::spreadsheet::readXlsx(arquivo);
    // Headings plus the two TO clients. By name, OUTRO DO TOCANTINS takes row 1 and PARTICULAR
    // FLUXO row 2, which is where the walk-in client's id is looked for.
    ASSERT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.rows[0], ListagemClientes::titulosPlanilhaClientes());
    EXPECT_EQ(s.cell(2, 0), QString::number(avulso));
    // Stored as 01234567890 and written with its punctuation, the leading zero kept.
    EXPECT_EQ(s.cell(2, 1), QStringLiteral("012.345.678-90"));
    EXPECT_EQ(s.cell(2, 3), QStringLiteral("BALCAO"));
    EXPECT_EQ(s.cell(2, 27), QStringLiteral("(.)-(.)"));
    EXPECT_EQ(s.cell(1, 2), QStringLiteral("OUTRO DO TOCANTINS"));
}

// The evaluations import screen offscreen over a test database, fed with
// workbooks this test writes through the program's own xlsx export: the
// client box, a clean workbook imported into the chosen client after the
// questions, a bad row reported with its cells and nothing written, a run
// that fails in the database undone whole, and the basic-sheet dialog.
#include "admin/screens/ImportacaoMedicoesTela.h"
#include "admin/ImportacaoFixture.h"
#include "admin/screens/TelasManutencao.h"
#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/report/export/Export.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {
using zktest::importacao::S;

const QStringList& Cabecalho = zktest::importacao::cabecalho();
const QStringList Maria = { S("Maria da Silva"), S("Operadora"), S("Escritório"), S("15/03/1985"), S("F"),
    S("12.345.678-9"), S("SSP"), S("SP"), S("01/02/2020"), S("529.982.247-25") };
const QStringList Jose = { S("José Pereira"), S("Operador"), S("Produção"), S("20/07/1990"), S("M") };
const QString FalhaLeitura = S("Processamento gerou erro\nVerifique as células inválidas, resolva e tente novamnete.");

// A workbook of these rows (the first one the titles), one text object per
// cell laid out in columns, written by the xlsx export.
QString escrevePlanilha(const QString& caminho, const QList<QStringList>& linhas)
{
    zk::report::PreparedReport r;
    r.name = QStringLiteral("Empregados");
    zk::report::PreparedPage pagina;
    for (int i = 0; i < linhas.size(); ++i)
        for (int j = 0; j < linhas[i].size(); ++j) {
            if (linhas[i][j].isEmpty())
                continue;
            zk::report::PreparedItem it;
            it.rect = QRectF(j * 72, i * 20, 70, 18);
            it.text = linhas[i][j];
            it.lines = { it.text };
            it.wordWrap = false;
            pagina.items << it;
        }
    r.pages << pagina;
    zk::report::exportXlsx(r, caminho);
    return caminho;
}
} // namespace

class ImportacaoMedicoesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::makeClient(db(), { { "ID_CLIENTE", 700 }, { "RAZAO_SOCIAL", "CLIENTE TESTE" }, { "ATIVO", "S" } });
        zktest::makeClient(db(), { { "ID_CLIENTE", 701 }, { "RAZAO_SOCIAL", "ALFA COMERCIO" }, { "ATIVO", "S" } });
        zktest::makeClient(db(), { { "ID_CLIENTE", 702 }, { "RAZAO_SOCIAL", "BETA INATIVA" }, { "ATIVO", "N" } });
        dm->cliente().seleciona(700);
    }
    void TearDown() override
    {
        TfrmImportacaoMedicoes::setEscolheArquivo({});
        TelaTest::TearDown();
    }
    void le(TfrmImportacaoMedicoes& frm, const QString& caminho)
    {
        TfrmImportacaoMedicoes::setEscolheArquivo([caminho](QWidget*) { return caminho; });
        clica(frm, "btnPlanilha");
        EXPECT_EQ(acha<QLineEdit>(frm, "edtPlanilha")->text(), caminho);
        clica(frm, "btnLerPlanilha");
    }
    int empregados(int cliente) { return zktest::importacao::empregados(db(), cliente); }
};

TEST_F(ImportacaoMedicoesTela, CleanWorkbookGoesIntoTheChosenClient)
{
    zktest::DialogosGuard d;
    TfrmImportacaoMedicoes frm(*dm);
    frm.show();
    EXPECT_LE(frm.sizeHint().width(), 1366);
    EXPECT_LE(frm.sizeHint().height(), 768);
    auto* cliente = acha<QComboBox>(frm, "cbCliente");
    EXPECT_EQ(cliente->currentText(), QStringLiteral("CLIENTE TESTE")); // the selected client
    EXPECT_EQ(acha<QLabel>(frm, "pCliente")->text(), QStringLiteral("CLIENTE TESTE"));
    EXPECT_LT(cliente->findText(QStringLiteral("ALFA COMERCIO")), cliente->findText(QStringLiteral("CLIENTE TESTE")));
    EXPECT_EQ(cliente->findText(QStringLiteral("BETA INATIVA")), -1);

    le(frm, escrevePlanilha(tempDir() + QStringLiteral("/avaliacoes.xlsx"), { Cabecalho, Maria, Jose }));
    EXPECT_EQ(d->textos(), QStringList { S("Sucesso!!! Pronto para importação") });
    auto* grade = acha<QTableWidget>(frm, "sgImporta");
    EXPECT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->columnCount(), 10);
    EXPECT_EQ(grade->horizontalHeaderItem(0)->text(), QStringLiteral("Empregado"));
    EXPECT_EQ(grade->item(0, 9)->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(acha<QTabWidget>(frm, "")->currentIndex(), 1);
    auto* processar = acha<QPushButton>(frm, "btnProcessar");
    ASSERT_TRUE(processar->isEnabled());

    // "No" to the question: nothing is written.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    processar->click();
    ASSERT_TRUE(d->mostrados.last().pergunta);
    EXPECT_TRUE(d->mostrados.last().texto.contains(QStringLiteral("'CLIENTE TESTE'")));
    EXPECT_EQ(empregados(700), 0);

    d->mostrados.clear();
    processar->click();
    EXPECT_EQ(d->textos().size(), 2); // one question (no employees yet), then the outcome
    EXPECT_TRUE(d->mostrou(S("Importação efetuada com sucesso")));
    EXPECT_EQ(empregados(700), 2);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT CPF FROM EMPREGADO WHERE ID_CLIENTE = 700 AND SEXO = 'F'")).toString(),
        QStringLiteral("52998224725"));

    // Another client chosen in the box: the rows go there, the title follows.
    cliente->setCurrentIndex(cliente->findText(QStringLiteral("ALFA COMERCIO")));
    EXPECT_EQ(acha<QLabel>(frm, "pCliente")->text(), QStringLiteral("ALFA COMERCIO"));
    d->mostrados.clear();
    processar->click();
    EXPECT_TRUE(d->mostrados.first().texto.contains(QStringLiteral("'ALFA COMERCIO'")));
    EXPECT_EQ(empregados(701), 2);
    EXPECT_EQ(empregados(700), 2);

    // Now the client has employees: the second question, and "No" stops.
    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Sim);
    d->respostas.enqueue(Dialogos::Botao::Nao);
    processar->click();
    ASSERT_EQ(d->mostrados.size(), 2);
    EXPECT_TRUE(d->mostrados.last().texto.contains(S("Já existem empregados cadastrados neste cliente.\n"
                                                     "Tem certeza que deseja continuar?")));
    EXPECT_FALSE(d->mostrou(S("Importação efetuada com sucesso")));
}

TEST_F(ImportacaoMedicoesTela, BadRowIsReportedByItsCellsAndNothingIsWritten)
{
    zktest::DialogosGuard d;
    TfrmImportacaoMedicoes frm(*dm);
    frm.show();
    clica(frm, "btnLerPlanilha"); // no file chosen
    EXPECT_TRUE(d->mostrou(S("Arquivo da planilha excel não selecionado")));
    d->mostrados.clear();
    le(frm, escrevePlanilha(tempDir() + QStringLiteral("/avaliacoes.XLSX"), { Cabecalho, Maria }));
    EXPECT_TRUE(d->mostrou(S("O arquivo não é uma planilha excel"))); // the extension is compared with its case

    QStringList ruim = Jose;
    ruim[4] = QStringLiteral("x");
    ruim << QString() << QString() << QString() << QString() << QStringLiteral("123");
    d->mostrados.clear();
    le(frm, escrevePlanilha(tempDir() + QStringLiteral("/ruim.xlsx"), { Cabecalho, Maria, ruim }));
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados[0].texto, FalhaLeitura);
    EXPECT_EQ(d->mostrados[0].icone, Dialogos::Icone::Erro);
    // Sheet row 3, columns E and J.
    EXPECT_EQ(
        acha<QPlainTextEdit>(frm, "mStatus")->toPlainText(), S("INVÁLIDA: Célula: (5,3)\nINVÁLIDA: Célula: (10,3)"));
    auto* grade = acha<QTableWidget>(frm, "sgImporta");
    QTableWidgetItem* sexo = grade->item(1, 4);
    ASSERT_NE(sexo, nullptr);
    EXPECT_EQ(sexo->text(), S("INVÁLIDA"));
    EXPECT_EQ(sexo->background().color(), QColor(Qt::red));
    EXPECT_EQ(sexo->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(grade->item(0, 4)->background().style(), Qt::NoBrush);
    EXPECT_FALSE(acha<QPushButton>(frm, "btnProcessar")->isEnabled());
    frm.processaImportacao(); // even when called directly
    EXPECT_EQ(empregados(700), 0);

    // A sheet that reads clean but does not fit the database ("SPX" passes
    // the state check): the run is undone whole.
    QStringList longo = Jose;
    longo << QString() << QString() << QStringLiteral("SPX");
    d->mostrados.clear();
    le(frm, escrevePlanilha(tempDir() + QStringLiteral("/longo.xlsx"), { Cabecalho, Maria, longo }));
    ASSERT_TRUE(d->mostrou(S("Sucesso!!! Pronto para importação")));
    d->mostrados.clear();
    clica(frm, "btnProcessar");
    ASSERT_FALSE(d->mostrados.isEmpty());
    EXPECT_EQ(d->mostrados.last().texto,
        S("Ocorreram erros.\nRepita o processo, persistindo o erro \nConsulte o administrador do sistema."));
    EXPECT_EQ(d->mostrados.last().titulo, S("Atenção"));
    EXPECT_EQ(empregados(700), 0);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = 700")).toInt(), 0);
}

TEST_F(ImportacaoMedicoesTela, OpensFromTheRegistryAndTheBasicSheetDialogOnlyCloses)
{
    zktest::DialogosGuard d;
    registraTelasManutencao();
    ASSERT_TRUE(Telas::registrada(QStringLiteral("TfrmImportacaoMedicoes")));
    TfrmImportacaoMedicoes frm(*dm);
    frm.show();
    // Esc steps back through the boxes instead of closing the screen.
    acha<QLineEdit>(frm, "edtPlanilha")->setFocus();
    tecla(frm, "edtPlanilha", Qt::Key_Escape);
    EXPECT_TRUE(frm.isVisible());

    bool viu = false;
    quandoAbrir<TfrmImportacaoMedicoesPlanilha>([&](TfrmImportacaoMedicoesPlanilha& dlg) {
        viu = true;
        EXPECT_EQ(dlg.windowTitle(), S("Exportação de Planilha Básica para Excel"));
        clica(dlg, "btnOk");
        EXPECT_TRUE(dlg.isVisible()); // "&Ok" does nothing
        clica(dlg, "btnCancela");
    });
    clica(frm, "btnExportarPlanilha");
    EXPECT_TRUE(viu);
    EXPECT_TRUE(d->mostrados.isEmpty());
}

// New employees take the operator's default city and state as the program
// holds them for this action, not a read of its own.
TEST_F(ImportacaoMedicoesTela, NewEmployeesTakeTheOperatorsDefaultCity)
{
    zktest::DialogosGuard d;
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, CIDADE_PADRAO, ESTADO_PADRAO) "
                       "VALUES (NEXT VALUE FOR CODIGO_PARAMETROS, :E, :U, 5208707, 'GO')"),
        { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
    dm->recarregaParametros();
    TfrmImportacaoMedicoes frm(*dm);
    frm.show();
    le(frm, escrevePlanilha(tempDir() + QStringLiteral("/cidade.xlsx"), { Cabecalho, Maria, Jose }));
    d->mostrados.clear();
    clica(frm, "btnProcessar");
    ASSERT_TRUE(d->mostrou(S("Importação efetuada com sucesso"))) << d->textos().join(u'|').toStdString();
    const auto r = Sql::rows(db(), QStringLiteral("SELECT CIDADE, ESTADO FROM EMPREGADO WHERE ID_CLIENTE = 700"));
    ASSERT_EQ(r.size(), 2u);
    for (const QSqlRecord& e : r) {
        EXPECT_EQ(e.value(0).toInt(), 5208707);
        EXPECT_EQ(e.value(1).toString().trimmed(), QStringLiteral("GO"));
    }
}

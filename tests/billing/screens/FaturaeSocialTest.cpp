// The eSocial billing screen offscreen: a click on a row stores its mark in
// the database and updates the totals, the billing-date choice is stored,
// and "&Visualizar" of the billing screen refuses reversed dates and opens
// the screen on the period.
#include "billing/screens/FaturaeSocial.h"
#include "billing/screens/RelFaturamento.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace ES = FaturamentoESocial;
namespace Sql = zk::data::Sql;

namespace {

class FaturaeSocialTela : public zktest::TelaTest {
protected:
    int m_cliente = 0;
    void SetUp() override
    {
        TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        m_cliente = zktest::makeClient(
            c, { { "RAZAO_SOCIAL", QStringLiteral("GERA LTDA") }, { "GERAR_EVENTOS_DO_ESOCIAL", 1 } });
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, ESOCIAL_VLR_GERAR_XML) "
                           "VALUES (1, 1, :C, 10)"),
            { { QStringLiteral("C"), m_cliente } });
        const int emp = zktest::makeEmployee(c, m_cliente,
            { { "CODIGO_FUNCAO", zktest::makeFunction(c, m_cliente) },
                { "CODIGO_SETOR", zktest::makeSector(c, m_cliente) } });
        Sql::exec(c,
            QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, NOME_EMPREGADO, "
                           "ASO_DTASO, VALIDADO, GERADO, SEL_FATURA) VALUES (7, :C, :E, 'FULANO', :D, 'S', 'S', 0)"),
            { { QStringLiteral("C"), m_cliente }, { QStringLiteral("E"), emp },
                { QStringLiteral("D"), QDateTime(QDate(2024, 3, 15), QTime(9, 0)) } });
    }
    int marca()
    {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT SEL_FATURA FROM ES1_EVENTOS_S_2220")).toInt();
    }
};

TEST_F(FaturaeSocialTela, CliqueGravaAMarcaEEscolhaDaData)
{
    TfrmFaturaeSocial f(*dm);
    ES::CondicoesLista c;
    c.inicio = QDate(2024, 3, 1);
    c.fim = QDate(2024, 3, 31);
    f.defineCondicoes(c);
    EXPECT_EQ(f.AtualizaRegistros(m_cliente).Vlr_TotalESocial, Moeda());
    auto* g = acha<QTableWidget>(f, "dbgS2220");
    ASSERT_EQ(g->rowCount(), 1);
    f.show();
    const QRect celula = g->visualItemRect(g->item(0, 3));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(marca(), 1);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("X"));
    EXPECT_EQ(acha<QLineEdit>(f, "edtGeracao4")->text(), QStringLiteral("10,00"));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(marca(), 0);

    auto* escolha = acha<QComboBox>(f, "rgFatS2220");
    escolha->setCurrentIndex(1);
    emit escolha->activated(1);
    EXPECT_EQ(Sql::value(dm->dbTolvane(), QStringLiteral("SELECT FAT_2220_RECIBO FROM PARAMETROS_GERAIS")).toInt(), 1);
    EXPECT_EQ(g->rowCount(), 1); // a generate-only client is billed by the ASO date whatever the choice
}

// The billing screen has one "Incluir Faturamento do eSocial": the tick the
// operator sees is the one the run reads, and it shows the eSocial options.
TEST_F(FaturaeSocialTela, UmaSoOpcaoDeIncluirOESocial)
{
    TfrmRelFaturamento tela(*dm);
    tela.show();
    const auto caixas = tela.findChildren<QCheckBox*>(QStringLiteral("cgFaturareSocial"));
    ASSERT_EQ(caixas.size(), 1);
    // Shown: the widget and its box (the box's page may be another tab).
    const auto mostrado = [](QWidget* w) { return !w->isHidden() && !w->parentWidget()->isHidden(); };
    auto* visualizar = acha<QPushButton>(tela, "bbSeleSocial");
    EXPECT_FALSE(mostrado(visualizar));
    caixas.front()->setChecked(true);
    EXPECT_TRUE(mostrado(visualizar));
    EXPECT_TRUE(mostrado(acha<QCheckBox>(tela, "cgSomenteeSocial")));
    caixas.front()->setChecked(false);
    EXPECT_FALSE(mostrado(visualizar));
}

TEST_F(FaturaeSocialTela, VisualizarRecusaDatasInvertidas)
{
    zktest::DialogosGuard dialogos;
    TfrmRelFaturamento tela(*dm);
    acha<QLineEdit>(tela, "edtDataInicial")->setText(QStringLiteral("31/03/2024"));
    acha<QLineEdit>(tela, "edtDataFinal")->setText(QStringLiteral("01/03/2024"));
    acha<QCheckBox>(tela, "cgFaturareSocial")->setChecked(true);
    clica(tela, "bbSeleSocial");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));
    acha<QLineEdit>(tela, "edtDataFinal")->clear();
    clica(tela, "bbSeleSocial");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas.")));
}

// With a valid period "&Visualizar" opens the eSocial event billing on its
// first tab with the period's events of the chosen clients.
TEST_F(FaturaeSocialTela, VisualizarAbreOFaturamentoDosEventosDoPeriodo)
{
    zktest::DialogosGuard dialogos;
    TfrmRelFaturamento tela(*dm);
    acha<QLineEdit>(tela, "edtDataInicial")->setText(QStringLiteral("01/03/2024"));
    acha<QLineEdit>(tela, "edtDataFinal")->setText(QStringLiteral("31/03/2024"));
    acha<QCheckBox>(tela, "cgFaturareSocial")->setChecked(true);
    int linhas = -1;
    bool primeiraAba = false;
    quandoAbrir<TfrmFaturaeSocial>([&](TfrmFaturaeSocial& f) {
        linhas = acha<QTableWidget>(f, "dbgS2220")->rowCount();
        primeiraAba = f.findChild<QTabWidget*>()->currentIndex() == 0;
        f.reject();
    });
    clica(tela, "bbSeleSocial");
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(primeiraAba);
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();

    // A period without events opens it empty.
    acha<QLineEdit>(tela, "edtDataInicial")->setText(QStringLiteral("01/04/2024"));
    acha<QLineEdit>(tela, "edtDataFinal")->setText(QStringLiteral("30/04/2024"));
    quandoAbrir<TfrmFaturaeSocial>([&](TfrmFaturaeSocial& f) {
        linhas = acha<QTableWidget>(f, "dbgS2220")->rowCount();
        f.reject();
    });
    clica(tela, "bbSeleSocial");
    EXPECT_EQ(linhas, 0);
}

} // namespace

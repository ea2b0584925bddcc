// The exam report screens offscreen: the chooser's preselection, the date
// and empty-result messages, the ignore boxes, and the client lists that
// carry the id, so two clients with the same name are never mixed.
#include "exam_reports/screens/RelDocumentosEntregues.h"
#include "exam_reports/screens/RelEstExames.h"
#include "exam_reports/screens/RelExamesPendentes.h"
#include "exam_reports/screens/RelExamesRealizados.h"
#include "exam_reports/screens/RelExamesRealizadosCompl.h"
#include "exam_reports/screens/RelGerenciamento.h"
#include "exam_reports/screens/RelSemFichaMedica.h"
#include "exam_reports/screens/RelatorioCliComp.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class RelatoriosExamesTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }

    // Two clients of the same name, each with one employee who has one
    // pending exam requested on 10/01/2026.
    void doisHomonimos()
    {
        zk::data::Sql::exec(db(),
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO, DESCRICAO, CODIGO_SERVICO, OBS) "
            "VALUES (1, '901', 'AUDIOMETRIA', '', '')");
        for (const char* nome : { "RITA", "JOAO" }) {
            const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" } });
            const int setor = zktest::makeSector(db(), cli);
            const int funcao = zktest::makeFunction(db(), cli);
            const int emp = zktest::makeEmployee(
                db(), cli, { { "NOME", nome }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
            clientes << cli;
            if (QLatin1String(nome) == QLatin1String("JOAO"))
                continue; // JOAO has no record: the no-record report lists him
            const int ficha = zktest::makeRecord(db(), emp);
            zk::data::Sql::exec(db(),
                "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:F, '901', :D)",
                { { "F", ficha }, { "D", QDate(2026, 1, 10).startOfDay() } });
        }
        // A pending exam for the second client as well, under another employee.
        const int pedro = zktest::makeEmployee(db(), clientes.at(1), { { "NOME", "PEDRO" } });
        const int ficha = zktest::makeRecord(db(), pedro);
        zk::data::Sql::exec(db(),
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:F, '901', :D)",
            { { "F", ficha }, { "D", QDate(2026, 1, 10).startOfDay() } });
    }

    static void escolhe(QComboBox* cb, int id)
    {
        const int i = cb->findData(id);
        ASSERT_GE(i, 0);
        cb->setCurrentIndex(i);
    }

    static void periodo(QWidget& t)
    {
        acha<zk::grid::DateEdit>(t, "edtDataInicial")->setDate(QDate(2026, 1, 1));
        acha<zk::grid::DateEdit>(t, "edtDataFinal")->setDate(QDate(2026, 1, 31));
    }

    QList<int> clientes;
    QStringList titulos, dumps;
};

TEST_F(RelatoriosExamesTela, TheChooserStartsOnItsMenuEntryAndOffersNoThirdReport)
{
    TfrmRelatorioCliComp t(*dm);
    t.setProperty("rgTipoRel", 1);
    t.show();
    EXPECT_EQ(t.escolhido(), 1);
    EXPECT_FALSE(acha<QRadioButton>(t, "rgTipoRel2")->isEnabled());
}

TEST_F(RelatoriosExamesTela, ThePerformedReportChecksItsDatesAndSaysWhenNothingIsFound)
{
    TfrmRelExamesRealizados t(*dm);
    t.show();
    EXPECT_FALSE(t.confirma());
    EXPECT_TRUE(dialogos->mostrou("Favor preencher Data Inicial e Data Final"));
    acha<zk::grid::DateEdit>(t, "edtDataInicial")->setDate(QDate(2026, 2, 1));
    acha<zk::grid::DateEdit>(t, "edtDataFinal")->setDate(QDate(2026, 1, 1));
    EXPECT_FALSE(t.confirma());
    EXPECT_TRUE(dialogos->mostrou("Data Inicial maior que Data Final"));
    periodo(t);
    EXPECT_FALSE(t.confirma());
    EXPECT_TRUE(dialogos->mostrou("Não existem registros nestes parâmetros"));
    EXPECT_TRUE(dumps.isEmpty());
}

// A period date that does not exist is refused by its own box, with the
// focus on it, before anything is read (not taken as a blank date).
TEST_F(RelatoriosExamesTela, AnImpossibleDateIsRefusedByItsBox)
{
    const std::pair<const char*, const char*> caixas[]
        = { { "edtDataInicial", "Data Inicial Inválida" }, { "edtDataFinal", "Data Final Inválida" } };
    const auto verifica = [&]<class Tela>(const char* tela) {
        for (const auto& [nome, mensagem] : caixas) {
            SCOPED_TRACE(std::string(tela) + " " + nome);
            Tela t(*dm);
            t.show();
            periodo(t);
            auto* caixa = acha<zk::grid::DateEdit>(t, nome);
            caixa->setText("31/06/2026");
            dialogos->mostrados.clear();
            EXPECT_FALSE(t.confirma());
            EXPECT_EQ(dialogos->textos(), QStringList { mensagem });
            EXPECT_EQ(t.focusWidget(), caixa);
            EXPECT_TRUE(dumps.isEmpty());
        }
    };
    verifica.operator()<TfrmRelExamesRealizados>("realizados");
    verifica.operator()<TfrmRelExamesPendentes>("pendentes");
    verifica.operator()<TfrmRelExamesRealizadosCompl>("complementares");
}

TEST_F(RelatoriosExamesTela, IgnoreAllTicksTheSixNonClinicalBoxesButNotAPR)
{
    TfrmRelExamesRealizados t(*dm);
    t.show();
    acha<QCheckBox>(t, "cgIgnorarTodosNaoClinicos")->setChecked(true);
    EXPECT_EQ(t.filtro().ignorados, (QSet<QString> { "5", "6", "7", "8", "9", "A" }));
    acha<QCheckBox>(t, "cgAPR")->setChecked(true);
    // A change of the exam type clears the six and the "all" box; APR stays.
    acha<QComboBox>(t, "cbExame")->setCurrentIndex(2);
    EXPECT_EQ(t.filtro().ignorados, (QSet<QString> { "P" }));
    EXPECT_FALSE(acha<QCheckBox>(t, "cgIgnorarTodosNaoClinicos")->isChecked());
    // "Todos" leaves the sector list disabled on "Todos".
    acha<QComboBox>(t, "dblcbClientes")->setCurrentIndex(0);
    EXPECT_FALSE(acha<QComboBox>(t, "cbSetor")->isEnabled());
}

// Two clients named alike: the report lists the one chosen, found by the id
// its list carries, never the first of that name.
TEST_F(RelatoriosExamesTela, ThePendingReportTakesTheChosenClientNotTheFirstOfItsName)
{
    doisHomonimos();
    TfrmRelExamesPendentes t(*dm);
    t.show();
    escolhe(acha<QComboBox>(t, "cbCliente"), clientes.at(1));
    EXPECT_EQ(dm->cliente().id(), clientes.at(1));
    periodo(t);
    ASSERT_TRUE(t.confirma());
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_TRUE(dumps.at(0).contains("PEDRO"));
    EXPECT_FALSE(dumps.at(0).contains("RITA"));
    EXPECT_EQ(titulos.at(0), "Relatório de Exames Pendentes");
}

TEST_F(RelatoriosExamesTela, TheNoRecordReportTakesTheChosenClientNotTheFirstOfItsName)
{
    doisHomonimos();
    TfrmRelSemFichaMedica t(*dm);
    t.show();
    escolhe(acha<QComboBox>(t, "cbCliente"), clientes.at(1));
    t.confirma();
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_TRUE(dumps.at(0).contains("JOAO"));
    EXPECT_TRUE(dumps.at(0).contains("Total no Setor:   1"));
    // The first client's only employee has a record: an empty report, still previewed.
    escolhe(acha<QComboBox>(t, "cbCliente"), clientes.at(0));
    t.confirma();
    EXPECT_TRUE(dialogos->mostrou("Não existem registros nestes parâmetros"));
    EXPECT_EQ(dumps.size(), 2);
}

TEST_F(RelatoriosExamesTela, TheStatisticsRefuseABaseYearBefore2000)
{
    TfrmRelEstExames t(*dm);
    t.show();
    auto* ano = acha<QLineEdit>(t, "edtAnoBase");
    ano->setText("1999");
    EXPECT_FALSE(t.confirma());
    EXPECT_TRUE(dialogos->mostrou("Ano Base inexistente ou inválido. O Ano Base deve ser superior a 2000"));
    // 2000 runs, and the empty statistics are still previewed.
    ano->setText("2000");
    EXPECT_TRUE(t.confirma());
    EXPECT_EQ(titulos, QStringList { "Relatório Estatístico de Exames" });
}

TEST_F(RelatoriosExamesTela, TheDocumentsStartOnTheLastDayOfNextMonthAndCheckTheirDates)
{
    dm->Data_Atual = QDateTime(QDate(2026, 1, 15), QTime(10, 0));
    TfrmRelDocumentosEntregues t(*dm);
    t.show();
    EXPECT_EQ(t.filtro().limite, QDate(2026, 2, 28));
    acha<zk::grid::DateEdit>(t, "edtDataLimite")->setDate(QDate());
    EXPECT_FALSE(t.confirma());
    EXPECT_TRUE(dialogos->mostrou("Favor preencher a Data Limite"));
    acha<QRadioButton>(t, "cgOpcaoData1")->setChecked(true);
    EXPECT_FALSE(t.confirma());
    EXPECT_TRUE(dialogos->mostrou("Favor preencher as Datas Inicial e Final."));
    periodo(t);
    EXPECT_TRUE(t.confirma());
    EXPECT_EQ(titulos, QStringList { "Relatório de Documentos Entregues - Ordem de Clientes" });
}

TEST_F(RelatoriosExamesTela, TheAuditLeavesTheAuditedClientSelectedAndSaysWhenNobodyIsFound)
{
    doisHomonimos();
    TfrmRelGerenciamento t(*dm);
    t.show();
    escolhe(acha<QComboBox>(t, "cbCliente"), clientes.at(1));
    // JOAO and PEDRO have no group: "SEM FORMATAÇÃO".
    EXPECT_TRUE(t.confirma());
    EXPECT_EQ(dm->cliente().id(), clientes.at(1));
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_TRUE(dumps.at(0).contains("SEM FORMATAÇÃO"));
    acha<QRadioButton>(t, "cgFiltro6")->setChecked(true); // "Lançamento Correto"
    EXPECT_FALSE(t.confirma());
    EXPECT_TRUE(dialogos->mostrou("Registro não encontrado"));
    EXPECT_FALSE(acha<QRadioButton>(t, "rgOpcao1")->isEnabled());
}

} // namespace

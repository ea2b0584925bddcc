// The health-plan billing sheet's screen offscreen: the lists headed by
// "Todos", the exam filter showing one list at a time, the refusals (a date
// that does not exist among them), the sheet shown, the physician taken by
// the id of the one chosen, and the e-mail composer offering the agreements
// only while the screen is open.
#include "contracts/screens/RelFaturamentoConvenio.h"
#include "admin/screens/EmailPadrao2.h"
#include "contracts/Atendimentos.h"
#include "contracts/Convenios.h"
#include "contracts/Pacientes.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

namespace {

class RelFaturamentoConvenioTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zk::report::setPreviewHandler(
            [this](const zk::report::PreparedReport& r, const QString& t) { previas << t + u'|' + r.dump(); });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH, VLR_CH) "
                           "VALUES (1, 1, 'UNIMED CH', 1, 12.5)"));
        consulta = Convenios::incluiProcedimento(db(), QStringLiteral("CONSULTA"));
        atendimento(QStringLiteral("JOANA PRADO"), 12, 901);
    }
    // An attendance of 10/03/2026 with one exam requested by `medico`.
    void atendimento(const QString& nome, int guia, int medico)
    {
        Pacientes::Entrada e;
        e.campos = { { QStringLiteral("NOME_PACIENTE"), nome } };
        Atendimentos::Atendimento a;
        a.idPaciente = Pacientes::salva(db(), e, true);
        a.idConvenio = 1;
        a.data = QDate(2026, 3, 10);
        a.hora = QStringLiteral("09:30");
        a.nrGuia = guia;
        a.qtdExames = 1;
        a.faturar = 1;
        a.exames = { { consulta.id, consulta.codigo, consulta.descricao, 500.0, medico } };
        Atendimentos::salva(db(), a, true, {}, 0, a.data, true);
    }
    void medico(int id, const char* nome, int inativo)
    {
        Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (:I, :N, 'M', :X)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromLatin1(nome) },
                { QStringLiteral("X"), inativo } });
    }
    static void periodo(QWidget& t)
    {
        acha<zk::grid::DateEdit>(t, "edtDataInicial")->setDate(QDate(2026, 3, 1));
        acha<zk::grid::DateEdit>(t, "edtDataFinal")->setDate(QDate(2026, 3, 31));
    }
    Convenios::Procedimento consulta;
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    QStringList previas;
};

} // namespace

TEST_F(RelFaturamentoConvenioTela, FiltrosRecusasEFolha)
{
    ASSERT_FALSE(TfrmEmailPadrao2::faturamentoConvenioAberto);
    {
        TfrmrelfaturamentoConvenio t(*dm);
        t.show();
        ASSERT_TRUE(TfrmEmailPadrao2::faturamentoConvenioAberto && TfrmEmailPadrao2::faturamentoConvenioAberto());
        auto* convenio = acha<QComboBox>(t, "cbConvenio");
        EXPECT_EQ(convenio->currentText(), QStringLiteral("Todos"));
        EXPECT_EQ(convenio->count(), 2);

        auto* exame = acha<QComboBox>(t, "cbExame");
        auto* codigo = acha<QComboBox>(t, "cbProcedimento");
        EXPECT_FALSE(exame->isVisible());
        EXPECT_FALSE(codigo->isVisible());
        acha<QComboBox>(t, "rgFiltroExame")->setCurrentIndex(1);
        EXPECT_TRUE(exame->isVisible());
        EXPECT_FALSE(codigo->isVisible());
        exame->setCurrentIndex(1);
        EXPECT_EQ(acha<QLabel>(t, "lExame")->text(), QStringLiteral("CONSULTA - 99990001"));
        acha<QComboBox>(t, "rgFiltroExame")->setCurrentIndex(0);
        EXPECT_FALSE(exame->isVisible());

        clica(t, "bbConfirma");
        EXPECT_TRUE(
            dialogos->mostrou(QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas.")));
        acha<zk::grid::DateEdit>(t, "edtDataInicial")->setDate(QDate(2026, 3, 31));
        acha<zk::grid::DateEdit>(t, "edtDataFinal")->setDate(QDate(2026, 3, 1));
        clica(t, "bbConfirma");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));
        acha<zk::grid::DateEdit>(t, "edtDataInicial")->setDate(QDate(2026, 4, 1));
        acha<zk::grid::DateEdit>(t, "edtDataFinal")->setDate(QDate(2026, 4, 30));
        clica(t, "bbConfirma");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Nenhum registro encontrado nesses parâmetros")));
        EXPECT_TRUE(previas.isEmpty());

        acha<zk::grid::DateEdit>(t, "edtDataInicial")->setDate(QDate(2026, 3, 1));
        acha<zk::grid::DateEdit>(t, "edtDataFinal")->setDate(QDate(2026, 3, 31));
        convenio->setCurrentIndex(1);
        clica(t, "bbConfirma");
        ASSERT_EQ(previas.size(), 1);
        EXPECT_TRUE(previas[0].startsWith(QStringLiteral("Faturamento de Convênios|")));
        EXPECT_TRUE(previas[0].contains(QStringLiteral("\"Valor Total a Pagar: 500,00\"")));
    }
    // Closed, the composer lists the clients again.
    EXPECT_FALSE(TfrmEmailPadrao2::faturamentoConvenioAberto);
}

// A date that does not exist (or is half typed) is refused as a missing one,
// with the focus on its box: it never runs as an open period.
TEST_F(RelFaturamentoConvenioTela, AnImpossibleDateIsRefusedByItsBox)
{
    const std::pair<const char*, const char*> casos[] = { { "edtDataInicial", "31/06/2026" },
        { "edtDataFinal", "31/06/2026" }, { "edtDataInicial", "29/02/2026" }, { "edtDataFinal", "31/03" } };
    for (const auto& [nome, texto] : casos) {
        SCOPED_TRACE(std::string(nome) + " " + texto);
        TfrmrelfaturamentoConvenio t(*dm);
        t.show();
        periodo(t);
        auto* caixa = acha<zk::grid::DateEdit>(t, nome);
        caixa->setText(QString::fromLatin1(texto));
        dialogos->mostrados.clear();
        clica(t, "bbConfirma");
        EXPECT_EQ(dialogos->textos(),
            QStringList { QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas.") });
        EXPECT_EQ(t.focusWidget(), caixa);
        EXPECT_TRUE(previas.isEmpty());
    }
}

// The physician list carries each one's id: an inactive namesake of lower id
// is never the one filtered on, and two active namesakes stay apart.
TEST_F(RelFaturamentoConvenioTela, ThePhysicianFilterTakesTheOneChosenNotTheFirstOfItsName)
{
    medico(800, "ANA REIS", 1);
    medico(901, "ANA REIS", 0);
    medico(905, "ANA REIS", 0);
    atendimento(QStringLiteral("RUI COSTA"), 13, 905);
    const struct {
        int id;
        const char *lista, *fora;
    } casos[] = { { 901, "JOANA PRADO", "RUI COSTA" }, { 905, "RUI COSTA", "JOANA PRADO" } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        previas.clear();
        TfrmrelfaturamentoConvenio t(*dm);
        t.show();
        periodo(t);
        auto* medicos = acha<QComboBox>(t, "cbProfissional");
        EXPECT_EQ(medicos->findData(800), -1); // the inactive one is not offered
        const int i = medicos->findData(c.id);
        ASSERT_GT(i, 0);
        medicos->setCurrentIndex(i);
        clica(t, "bbConfirma");
        ASSERT_EQ(previas.size(), 1) << dialogos->textos().join(u'|').toStdString();
        EXPECT_TRUE(previas[0].contains(QLatin1String(c.lista)));
        EXPECT_FALSE(previas[0].contains(QLatin1String(c.fora)));
    }
}

// The health-plan billing sheet's screen offscreen: the lists headed by
// "Todos", the exam filter showing one list at a time, the refusals, the
// sheet shown, and the e-mail composer offering the agreements only while
// the screen is open.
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
        Pacientes::Entrada e;
        e.campos = { { QStringLiteral("NOME_PACIENTE"), QStringLiteral("JOANA PRADO") } };
        const int paciente = Pacientes::salva(db(), e, true);
        const Convenios::Procedimento p = Convenios::incluiProcedimento(db(), QStringLiteral("CONSULTA"));
        Atendimentos::Atendimento a;
        a.idPaciente = paciente;
        a.idConvenio = 1;
        a.data = QDate(2026, 3, 10);
        a.hora = QStringLiteral("09:30");
        a.nrGuia = 12;
        a.qtdExames = 1;
        a.faturar = 1;
        a.exames = { { p.id, p.codigo, p.descricao, 500.0, 901 } };
        Atendimentos::salva(db(), a, true, {}, 0, a.data, true);
    }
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

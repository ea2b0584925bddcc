// The access-audit screen offscreen: each tab judges its own two dates, the
// lists carry the operators by id, and both printouts are built.
#include "medical_record/screens/AudiAso.h"

#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace Sql = zk::data::Sql;

namespace {

class AudiAsoTela : public zktest::TelaTest { };

} // namespace

TEST_F(AudiAsoTela, DatasDeCadaAbaEImpressos)
{
    // The operator row goes in before the access row, whose ID_OPERADOR 811 is what links the
    // access to LUCIA. The access is stamped 10 January 2024 at 08:00, inside the 1 to 31 January
    // range used further down.
    auto& c = dm->dbTolvane();
    Sql::exec(c, QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME) VALUES (811, 1, 'LUCIA')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO OPERADORES_ACESSO (ID_ACESSO, ID_OPERADOR, ID_MODULO, ID_DATA_HORA, "
                       "ID_TIPO_ACESSO, DADOS_NOME_PACIENTE) VALUES (1, 811, 200, :D, 1, 'ANA')"),
        { { QStringLiteral("D"), QDateTime(QDate(2024, 1, 10), QTime(8, 0)) } });
    TfrmAudiAso tela(*dm);
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Auditoria"));
    EXPECT_EQ(tela.cbUsuario->currentText(), QStringLiteral("Todos"));
    // findText gives a position in the list, not the operator id, and -1 when the name is absent.
    // The assertion stops the test there, so the item data is read from a real entry.
    const int lucia = tela.cbUsuarioConv->findText(QStringLiteral("LUCIA"));
    ASSERT_GE(lucia, 0);
    EXPECT_EQ(tela.cbUsuarioConv->itemData(lucia).toInt(), 811);

    // The agreement tab's own dates, whatever the record tab holds.
    tela.dtInicial->setDate(QDate(2024, 1, 1));
    tela.dtFinal->setDate(QDate(2024, 1, 31));
    tela.dtInicialConv->setDate(QDate(2024, 2, 1));
    tela.dtFinalConv->setDate(QDate(2024, 1, 1));
    // On this tab the start, 1 February, is after the end, 1 January. The record tab holds 1 to 31
    // January at the same moment, so its success below proves the two pairs are judged apart.
    EXPECT_FALSE(tela.processaConvenios());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));
    EXPECT_TRUE(tela.processaAso());

    // Drops the date message just provoked; otherwise the final check for no dialogs would fail on
    // it.
    dialogos->mostrados.clear();
    tela.dtInicialConv->setDate(QDate(2024, 1, 1));
    tela.dtFinalConv->setDate(QDate(2024, 1, 31));
    tela.cbUsuarioConv->setCurrentIndex(lucia);
    ASSERT_TRUE(tela.processaConvenios());
    // Must stop the test on failure, because the next lines dereference cells of row 0.
    ASSERT_EQ(tela.grdConvenios->rowCount(), 1);
    EXPECT_EQ(tela.grdConvenios->item(0, 4)->text(), QStringLiteral("CONV - Atendimento"));
    EXPECT_EQ(tela.grdConvenios->item(0, 5)->text(), QStringLiteral("LUCIA"));
    EXPECT_GT(AuditoriaAso::relatorioConvenios(tela.linhasConvenios()).pageCount(), 0);
    EXPECT_GT(AuditoriaAso::relatorioAso(tela.linhasAso()).pageCount(), 0);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

TEST_F(AudiAsoTela, CliqueNoTituloImprimeOsConvenios)
{
    TfrmAudiAso tela(*dm);
    tela.show();
    tela.dtInicialConv->setDate(QDate(2024, 1, 1));
    tela.dtFinalConv->setDate(QDate(2024, 1, 31));
    QStringList titulos;
    // The handler holds a reference to the local list, so it is replaced by an empty one before
    // the test returns.
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport&, const QString& titulo) { titulos << titulo; });
    QTest::mouseClick(tela.lTitulo, Qt::LeftButton);
    // Judged on the agreement tab's dates like its button: a wrong order prints nothing.
    tela.dtInicialConv->setDate(QDate(2024, 2, 1));
    QTest::mouseClick(tela.lTitulo, Qt::LeftButton);
    zk::report::setPreviewHandler({});
    // Two clicks but one title: 1 to 31 January printed, and 1 February to 31 January stopped at
    // the date message.
    EXPECT_EQ(titulos, QStringList { QStringLiteral("Relatório de Auditoria dos Convênios") });
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));
}

// The services register driven offscreen: the code typed once and saved as
// normalised, fixed on alteration, the protected codes refused, the delete
// refusals before the question, and the picker's choice.
#include "contracts/screens/ServicosCad.h"
#include "core/DMBase.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

class ServicosCadTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifServicos = true; });
        exec(db(), "INSERT INTO CENTRO_CUSTOS (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, 1, 'ADMINISTRAÇÃO')");
    }
    // Moves the list to the row of `codigo`.
    static bool vaiPara(TfrmServicosCad& t, const QString& codigo)
    {
        for (int r = 0; r < t.lista().rowCount(); ++r)
            if (t.lista().value(r, QStringLiteral("CODIGO")).toString() == codigo) {
                t.grade()->selectRow(r);
                return true;
            }
        return false;
    }
};

} // namespace

TEST_F(ServicosCadTela, InclusaoNormalizaOCodigoQueFicaFixoNaAlteracao)
{
    TfrmServicosCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeCodigo", QStringLiteral("exame 01"));
    digita(t, "dbeDescricao", QStringLiteral("exame um"));
    digita(t, "dbeCentroCusto", QStringLiteral("1"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(value(db(), "SELECT DESCRICAO FROM SERVICOS WHERE ID_EMPRESA = 1 AND CODIGO = 'EXAME_01'").toString(),
        "EXAME UM");
    EXPECT_EQ(acha<QLineEdit>(t, "dbeCodigo")->text(), "EXAME_01");

    // Altered, only the description and the cost centre can change.
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    EXPECT_TRUE(acha<QLineEdit>(t, "dbeCodigo")->isReadOnly());
    digita(t, "dbeDescricao", QStringLiteral("exame primeiro"));
    clica(t, "bbGrava");
    EXPECT_EQ(value(db(), "SELECT DESCRICAO FROM SERVICOS WHERE ID_EMPRESA = 1 AND CODIGO = 'EXAME_01'").toString(),
        "EXAME PRIMEIRO");

    // An unknown cost centre is refused on leaving the field.
    clica(t, "bbInclui");
    auto* centro = acha<QLineEdit>(t, "dbeCentroCusto");
    centro->setFocus();
    centro->setText(QStringLiteral("9"));
    emit centro->editingFinished();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Centro de Custo não cadastrado")));
    clica(t, "bbCancela");
}

TEST_F(ServicosCadTela, CodigosProtegidosEUsoRecusamAntesDaPergunta)
{
    TfrmServicosCad t(*dm);
    t.show();
    ASSERT_TRUE(vaiPara(t, "PCMSO"));
    clica(t, "bbAltera");
    EXPECT_FALSE(t.editando());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Serviço/Grupo não pode ser alterado.")));

    // "AVA" may be altered but never deleted; no question is asked for it.
    ASSERT_TRUE(vaiPara(t, "AVA"));
    clica(t, "bbAltera");
    EXPECT_TRUE(t.editando());
    clica(t, "bbCancela");
    dialogos->mostrados.clear();
    clica(t, "bbElimina");
    EXPECT_EQ(dialogos->textos(), QStringList { "Serviço/Grupo não pode ser eliminado" });

    // "ATE", unused, goes after the question.
    ASSERT_TRUE(vaiPara(t, "ATE"));
    dialogos->mostrados.clear();
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Confirma Eliminação de Registro?")));
    EXPECT_FALSE(value(db(), "SELECT 1 FROM SERVICOS WHERE ID_EMPRESA = 1 AND CODIGO = 'ATE'").isValid());
}

TEST_F(ServicosCadTela, SelecaoDevolveOCodigoDaLinha)
{
    TfrmServicosCad t(*dm);
    t.mostraSelecao(true);
    t.show();
    EXPECT_FALSE(t.saida().has_value());
    ASSERT_TRUE(vaiPara(t, "HOM"));
    clica(t, "bbSeleciona");
    EXPECT_EQ(t.saida().value_or(QString()), "HOM");
}

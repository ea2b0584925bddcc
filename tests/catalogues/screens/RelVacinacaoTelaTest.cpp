// The vaccination report offscreen: the selected client restored on close,
// the printed pages (lines, summary with blanks for zero, chart) and a
// parameter set without employees.
#include "catalogues/screens/RelVacinacaoTela.h"

#include "core/ClienteSelecionado.h"
#include "platform/data/Sql.h"
#include "platform/report/PreparedReport.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QRadioButton>

namespace Sql = zk::data::Sql;
namespace RV = RelVacinacao;

namespace {

class RelVacinacaoTela : public zktest::TelaTest { };

TEST_F(RelVacinacaoTela, ChoosingAClientSelectsItUntilTheScreenCloses)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "AAA CLIENTE" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BBB CLIENTE" } });
    dm->cliente().seleciona(a);
    {
        TfrmRelVacinacao t(*dm);
        t.show();
        auto* cb = acha<QComboBox>(t, "cbCliente");
        EXPECT_EQ(cb->currentData().toInt(), a);
        const int ib = cb->findData(b);
        ASSERT_GE(ib, 0);
        cb->setCurrentIndex(ib);
        emit cb->activated(ib);
        EXPECT_EQ(dm->cliente().id(), b);
        EXPECT_EQ(t.filtro().idCliente, b);
        clica(t, "bbFecha");
    }
    EXPECT_EQ(dm->cliente().id(), a);
}

// The box is bound to the selected client, not only to a click in it: a
// client put there by the screen or the keys is the program's at once,
// announced once to what follows it.
TEST_F(RelVacinacaoTela, AClientShownInTheBoxIsTheSelectedClientEverywhere)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "AAA CLIENTE" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BBB CLIENTE" } });
    dm->cliente().seleciona(a);
    TfrmRelVacinacao t(*dm);
    int avisos = 0;
    QObject::connect(&dm->cliente(), &ClienteSelecionado::mudou, &t, [&] { ++avisos; });
    auto* cb = acha<QComboBox>(t, "cbCliente");
    cb->setCurrentIndex(cb->findData(b));
    EXPECT_EQ(dm->cliente().id(), b);
    EXPECT_EQ(dm->cliente().razaoSocial(), QStringLiteral("BBB CLIENTE"));
    EXPECT_EQ(avisos, 1);
}

TEST_F(RelVacinacaoTela, ARunWithoutEmployeesSaysSo)
{
    const int c = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "AAA VAZIO" } });
    Sql::exec(db(),
        QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO, MEDICINA_DO_TRABALHO) "
                       "VALUES (GEN_ID(CODIGO_VACINA, 1), 'GRIPE', 1)"));
    dm->cliente().seleciona(c);
    TfrmRelVacinacao t(*dm);
    t.show();
    clica(t, "bbConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Não existem registros nestes parâmetros") });
}

} // namespace

// The separate entries screen offscreen: an entry with three items recorded
// from the form, a failed store shown with the edit kept, the delete of an
// entry with its items (refused over another desk's change), the postcode
// look-up of the header, and the pages refused while a row is edited.
#include "billing/LancamentosParte.h"
#include "billing/screens/FaturamentoParte.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/CepTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace Faturamento;
namespace Sql = zk::data::Sql;

namespace {

class FaturamentoParteTela : public zktest::TelaTest {
protected:
    int conta(const char* tabela)
    {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela))
            .toInt();
    }
    void cabecalho(TfrmFaturamentoParte& t, const QString& nome)
    {
        digita(t, "dbeDataLancamento", QStringLiteral("12/03/2024"));
        digita(t, "dbeNome", nome);
    }
};

TEST_F(FaturamentoParteTela, AnEntryWithThreeItemsFromTheForm)
{
    TfrmFaturamentoParte t(*dm);
    t.show();
    clica(t, "bbItens");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo Vazio. Favor efetuar um lançamento.")));
    clica(t, "bbInclui");
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data de Lançamento inexistente ou inválida")));
    cabecalho(t, QStringLiteral("VISITA TECNICA"));
    // While editing, the pages do not change and the screen does not close.
    clica(t, "bbFecha");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Edição pendende. Grave ou Cancele a edição")));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    ASSERT_EQ(t.lancamentos(), 1);

    acha<QTabWidget>(t, "pcPaginas")->setCurrentIndex(0);
    clica(t, "bbItens");
    for (const auto& [q, u, d] : { std::tuple { "1", "100,00", "PALESTRA" }, std::tuple { "2", "25,50", "TREINAMENTO" },
             std::tuple { "3", "0,10", "COPIAS" } }) {
        clica(t, "bbIncluiItem");
        EXPECT_EQ(acha<QLineEdit>(t, "edtUN")->text(), QStringLiteral("UN"));
        digita(t, "edtQuant", QString::fromLatin1(q));
        digita(t, "edtVlrUnit", QString::fromLatin1(u));
        emit acha<QLineEdit>(t, "edtVlrUnit")->editingFinished();
        digita(t, "edtDescricao", QString::fromLatin1(d));
        clica(t, "bbGravaItem");
        EXPECT_FALSE(t.editando()) << d;
    }
    EXPECT_EQ(
        Sql::value(dm->dbTolvane(), QStringLiteral("SELECT SUM(VLR_TOTAL) FROM FATURAMENTO_A_PARTE_ITENS")).toDouble(),
        151.3);

    // An item refused keeps its edit and names what is missing.
    clica(t, "bbIncluiItem");
    digita(t, "edtQuant", QStringLiteral("1"));
    clica(t, "bbGravaItem");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Descricao inexistente.")));
    EXPECT_TRUE(t.editando());
    clica(t, "bbCancelaItem");
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 3);
}

TEST_F(FaturamentoParteTela, AFailedStoreIsShownAndKeepsTheEditAndADeleteTakesTheItems)
{
    const int id = gravaLancamento(dm->dbTolvane(),
        { { QStringLiteral("DATA_LANCAMENTO"), QDateTime(QDate(2024, 3, 12), QTime(0, 0)) },
            { QStringLiteral("NOME"), QStringLiteral("AUDITORIA") } },
        true);
    for (int i = 0; i < 2; ++i)
        gravaItemLancamento(dm->dbTolvane(),
            { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("UN"), QStringLiteral("UN") },
                { QStringLiteral("QUANT"), 1 }, { QStringLiteral("VLR_UNIT"), 10 }, { QStringLiteral("VLR_TOTAL"), 10 },
                { QStringLiteral("DESCRICAO"), QStringLiteral("ITEM") } },
            true);
    TfrmFaturamentoParte t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPaginas")->setCurrentIndex(1);
    clica(t, "bbAltera");
    digita(t, "dbeNome", QStringLiteral("AUDITORIA INTERNA"));
    // Another desk changes the entry meanwhile.
    Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE FATURAMENTO_A_PARTE SET NOME = 'OUTRA' WHERE ID_CODIGO = :I"),
        { { QStringLiteral("I"), id } });
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")));
    EXPECT_TRUE(t.editando());
    clica(t, "bbCancela");

    // The delete compares the entry as listed too: refused until it is loaded again.
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")));
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE"), 1);
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 2);

    acha<QTabWidget>(t, "pcPaginas")->setCurrentIndex(0);
    acha<QTabWidget>(t, "pcPaginas")->setCurrentIndex(1);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeNome")->text(), QStringLiteral("OUTRA"));
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE"), 0);
    EXPECT_EQ(conta("FATURAMENTO_A_PARTE_ITENS"), 0);
    EXPECT_EQ(t.lancamentos(), 0);
}

// The postcode button beside "CEP" fills the street with its district, the
// city's name and the state of a header being edited, and only then.
TEST_F(FaturamentoParteTela, ThePostcodeFillsTheHeadersAddress)
{
    zktest::CepTesteGuard cep;
    TfrmFaturamentoParte t(*dm);
    t.show();
    EXPECT_FALSE(acha<QWidget>(t, "imgCorreios")->isEnabled());
    clica(t, "bbInclui");
    EXPECT_TRUE(acha<QWidget>(t, "imgCorreios")->isEnabled());
    cabecalho(t, QStringLiteral("VISITA TECNICA"));
    digita(t, "dbeCEP", QStringLiteral("01001000"));
    clica(t, "imgCorreios");
    EXPECT_EQ(cep->pedidos, 1);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeEndereco")->text(), QStringLiteral("PRAÇA DA SÉ-SÉ"));
    EXPECT_EQ(acha<QLineEdit>(t, "dbeCidade")->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(acha<QComboBox>(t, "dbeEstado")->currentText(), QStringLiteral("SP"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    const auto r
        = Sql::rows(dm->dbTolvane(), QStringLiteral("SELECT CEP, ENDERECO, CIDADE, ESTADO FROM FATURAMENTO_A_PARTE"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(0).toString().trimmed(), QStringLiteral("01001000"));
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("PRAÇA DA SÉ-SÉ"));
    EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(r[0].value(3).toString().trimmed(), QStringLiteral("SP"));
}

} // namespace

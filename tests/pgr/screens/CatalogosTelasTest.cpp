// The PGR catalogues as screens: the delivered rows refused (the action's
// refusal closes the catalogue, the hazard's keeps it open), the deletion
// refused by a reference after the question, the criteria seeded once and
// picked, the digits switch of the search and a hazard picked.
#include "pgr/screens/CatalogosPGRCad.h"

#include "core/screens/Telas.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

namespace Sql = zk::data::Sql;

class CatalogosTelas : public zktest::TelaTest {
protected:
    // Makes the first row whose trimmed text matches the current one. It returns false when there
    // is none, so callers assert it before clicking a button that would act on another row.
    static bool vaiPara(RegistryScreen& t, const QString& coluna, const QString& descricao)
    {
        for (int r = 0; r < t.lista().rowCount(); ++r)
            if (t.lista().value(r, coluna).toString().trimmed() == descricao)
                return t.grade()->setCurrentRow(r);
        return false;
    }
    static bool vaiPara(RegistryScreen& t, const QString& descricao)
    {
        return vaiPara(t, QStringLiteral("DESCRICAO"), descricao);
    }
    // Counts the stored rows of this one kind, so criteria of other kinds do not affect the
    // numbers compared below.
    int criterios()
    {
        return Sql::value(
            db(), QStringLiteral("SELECT COUNT(*) FROM PGR_TAB_DEF_AC_CRIT_MONIT WHERE TIPO = 'MONITORACAO'"))
            .toInt();
    }
};

TEST_F(CatalogosTelas, TheUndefinedActionIsRefusedAndClosesTheCatalogue)
{
    // Each button gets its own catalogue, since the refusal closes the one it was clicked in.
    for (const char* botao : { "bbAltera", "bbElimina" }) {
        TfrmPGR_AcoesCad t(*dm);
        t.show();
        ASSERT_TRUE(vaiPara(t, QStringLiteral("AÇÃO INDEFINIDA"))) << botao;
        clica(t, botao);
        // Runs the event loop for a moment, so that a close left pending by the click is done
        // before visibility is checked.
        QTest::qWait(20);
        EXPECT_FALSE(t.isVisible()) << botao;
        EXPECT_FALSE(t.editando()) << botao;
    }
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Edição padrão do sistema. Não pode ser editada !!!")));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Edição padrão do sistema. Não pode ser eliminada !!!")));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR_TAB_ACOES")).toInt(), 1);
}

TEST_F(CatalogosTelas, AHazardInUseIsKeptAfterTheQuestionAndTheDeliveredOneStaysOpen)
{
    Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (50, 'RUÍDO')"));
    // This inventory row points to hazard 50 and is the reference that makes the deletion below
    // fail.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, "
                       "ID_GHE, ID_AGENTE, ID_PERIGO) VALUES (1, 1, '202401', 1, 1, 1, 50)"));
    TfrmPGR_Tab_Perigos t(*dm);
    t.show();
    // The delivered hazard is tried first; the same screen is used for the rest of the test, which
    // works only if this refusal leaves it open.
    ASSERT_TRUE(vaiPara(t, QStringLiteral("PERIGO INDEFINIDO")));
    clica(t, "bbAltera");
    EXPECT_TRUE(
        dialogos->mostrou(QStringLiteral("Este perigo não pode ser editado pois é registro padrão do sistema.")));
    EXPECT_FALSE(t.editando());
    ASSERT_TRUE(vaiPara(t, QStringLiteral("RUÍDO")));
    clica(t, "bbElimina");
    const QStringList textos = dialogos->textos();
    // indexOf gives -1 for a text not shown, so the first check proves the question was asked and
    // the second that the refusal came later. With the delivered row's refusal at 0, they would be
    // at 1 and 2.
    const int pergunta = int(textos.indexOf(QStringLiteral("Confirma Eliminação de Registro?")));
    const int recusa = int(textos.indexOf(
        QStringLiteral("Registro não pode ser eliminado pois existem referencias a ele no Inventário de Riscos.")));
    EXPECT_GE(pergunta, 0) << textos.join(u'|').toStdString();
    EXPECT_GT(recusa, pergunta) << textos.join(u'|').toStdString();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR_TAB_PERIGOS WHERE ID_CODIGO = 50")).toInt(), 1);
    // A hazard picked comes back through its key.
    t.mostraSelecao(true);
    // The refused deletion left hazard 50 as the current row, so it is the one picked.
    clica(t, "bbSeleciona");
    EXPECT_EQ(t.saida(), std::optional<int>(50));
}

TEST_F(CatalogosTelas, TheCriteriaOfAKindAreSeededOnceAndAPickGivesTheText)
{
    // Zero before any screen opens shows that the rows come from opening the catalogue and not
    // from the database's setup.
    EXPECT_EQ(criterios(), 0);
    // The second opening must find the six rows already there; seeding again would give twelve.
    for (int vez = 0; vez < 2; ++vez) {
        TfrmPGR_Tab_Criterios t(*dm, QString());
        t.show();
        EXPECT_EQ(t.lista().rowCount(), 6) << vez;
        t.reject();
    }
    EXPECT_EQ(criterios(), 6);
    TfrmPGR_Tab_Criterios t(*dm, QStringLiteral("MONITORACAO"));
    t.mostraSelecao(true);
    t.show();
    ASSERT_TRUE(vaiPara(t, QStringLiteral("Anual")));
    clica(t, "bbSeleciona");
    // The pick returns the criterion's text, unlike the hazard catalogue, which returns a code.
    EXPECT_EQ(t.saida(), std::optional<QString>(QStringLiteral("Anual")));
    // A new text takes the opener's kind.
    TfrmPGR_Tab_Criterios n(*dm, QStringLiteral("MONITORACAO"));
    n.show();
    clica(n, "bbInclui");
    // No kind is entered here. As criterios() filters by kind, the count going from 6 to 7 proves
    // that the new row was stored as MONITORACAO.
    digita(n, "dbmDescricao", QStringLiteral("Semestral"));
    clica(n, "bbGrava");
    EXPECT_EQ(criterios(), 7);
}

TEST_F(CatalogosTelas, DigitsSearchTheCodeAndLettersTheDescription)
{
    TfrmPGR_AcoesCad t(*dm);
    t.show();
    // The test only reads this box and never sets it, so each change of search field comes from
    // the typed text.
    auto* item = acha<QComboBox>(t, "cbPesquisa");
    digita(t, "mePesquisa", QStringLiteral("12"));
    EXPECT_EQ(item->currentText(), QStringLiteral("Código"));
    digita(t, "mePesquisa", QStringLiteral("RU"));
    EXPECT_EQ(item->currentText(), QStringLiteral("Descrição"));
}

} // namespace

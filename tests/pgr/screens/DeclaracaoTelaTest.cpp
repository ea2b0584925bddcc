// The declaration of absence of risk: its menu opener by the developer
// settings (off by default), one row per client however often it opens,
// and each section's button editing its own column.
#include "pgr/screens/DeclaracaoAusenciaRiscoTela.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/GeralSistema.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Telas.h"
#include "pgr/screens/TelasPGR.h"
#include "platform/data/Sql.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QTextDocument>

namespace {

namespace Sql = zk::data::Sql;

// A selected client without a declaration is all that is prepared, so the first opening of the
// screen has to create the row and later ones have to find it.
class DeclaracaoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "PADARIA BETA" } });
        dm->cliente().seleciona(cliente);
    }
    // Counted by client in the table, because a second row for the same client would not show on a
    // screen that opens just one.
    int linhas()
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR_DECLARACAO_AUS_RISCO WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cliente } })
            .toInt();
    }
    int cliente = 0;
};

TEST_F(DeclaracaoTela, TheMenuOpensItOnlyForAConfiguredDeveloper)
{
    registraTelasPGR();
    const Telas::Abridor a = Telas::abridor(QStringLiteral("TfrmPGR_DeclaracaoAusenciaRisco"));
    // The loop below calls the guard, so the test stops here if the registry gives none.
    ASSERT_TRUE(a.guarda);
    zktest::InstalacaoGuard inst;
    struct Caso {
        const char* nome;
        QString usuario, ip;
        bool abre;
    };
    // The expectations are worked out from the machine, since a user name or address may come back
    // empty, and an empty setting opens nothing. Either setting is enough by itself: the third
    // case has only the user, the fifth only the address.
    const Caso casos[] = {
        { "sem configuração", {}, {}, false },
        { "outro usuário", QStringLiteral("ninguem-aqui"), {}, false },
        { "este usuário", Geral::usuarioLogado(), {}, !Geral::usuarioLogado().isEmpty() },
        { "outro endereço", {}, QStringLiteral("203.0.113.9"), Geral::GetLocalIP() == u"203.0.113.9" },
        { "este endereço", {}, Geral::GetLocalIP(), !Geral::GetLocalIP().isEmpty() },
    };
    for (const Caso& k : casos) {
        inst.define(QStringLiteral("UsuarioDesenvolvedor"), k.usuario);
        inst.define(QStringLiteral("IPDesenvolvedor"), k.ip);
        // Messages accumulate, and one left by an earlier case would hide a refusal that said
        // nothing.
        dialogos->mostrados.clear();
        Telas::Pedido p { *dm };
        EXPECT_EQ(a.guarda(p), k.abre) << k.nome;
        // The message and the refusal go together: shown when the guard says no, absent when it
        // lets the screen open.
        EXPECT_EQ(dialogos->mostrou(QStringLiteral("Rotina em desenvolvimento !!!")), !k.abre) << k.nome;
    }
}

TEST_F(DeclaracaoTela, OpeningTwiceKeepsOneRowAndEachSectionEditsItsColumn)
{
    QStringList titulos;
    // Stands in for the text editor: it notes the title asked for and answers at once with a saved
    // rich text, so the section buttons run to their write without a window.
    Geral::instalaEditorDeTextos([&](const Geral::PedidoEditorTextos& p) {
        titulos << p.titulo;
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Texto da seção"));
        return Geral::RespostaEditorTextos { QStringLiteral("SIM"), zk::richtext::saveDocument(&doc) };
    });
    // Each turn builds and destroys its own screen, so the second opening finds the first one's
    // row only through the database.
    for (int vez = 0; vez < 2; ++vez) {
        TfrmPGR_DeclaracaoAusenciaRisco t(*dm);
        t.show();
        EXPECT_GT(t.idDeclaracao(), 0);
    }
    EXPECT_EQ(linhas(), 1);
    TfrmPGR_DeclaracaoAusenciaRisco t(*dm);
    t.show();
    clica(t, "bbEdita17");
    clica(t, "bbEdita18");
    // Sections 1 and 19 have no editor here: the list of titles below holds only 17 and 18, so
    // these calls must open nothing.
    t.EdicaoDeclaracao(1);
    t.EdicaoDeclaracao(19);
    // The installed lambda refers to the local titulos and must not outlive it. It is removed
    // before the ASSERT below, which could leave the test early.
    Geral::instalaEditorDeTextos({});
    EXPECT_EQ(titulos,
        QStringList({ QStringLiteral("Edição de 17- Conclusão para Dispensa do PCMSO"),
            QStringLiteral("Edição de 18- Considerações Finais") }));
    // The columns are numbered one below the titles: button 17 writes DCL16 and button 18 writes
    // DCL17. DCL15 is read as well, to show that the neighbouring column stayed null.
    const auto r = Sql::rows(db(),
        QStringLiteral(
            "SELECT DCL15_CONCLUSAO_DISPENSA_PGR, DCL16_CONCLUSAO_DISPENSA_PCMSO, DCL17_CONSIDERACOES_FINAIS "
            "FROM PGR_DECLARACAO_AUS_RISCO WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r.front().value(0).isNull());
    EXPECT_FALSE(r.front().value(1).toByteArray().isEmpty());
    EXPECT_FALSE(r.front().value(2).toByteArray().isEmpty());
    clica(t, "bbSelecionaTodos");
    EXPECT_TRUE(acha<QCheckBox>(t, "cbItem18")->isChecked());
    clica(t, "bbLimpaTodos");
    EXPECT_FALSE(acha<QCheckBox>(t, "cbItem01")->isChecked());
}

} // namespace

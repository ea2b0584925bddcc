// The inventory screen as the operator uses it: the revisions with the
// latest selected and an older one read-only under the banners, the
// revision data refused and saved, groups included and deleted, the plan
// pages by the client's kind and the developer setting, and the opening's
// writes and the ready mark telling their failures.
#include "pgr/screens/InventarioRiscos.h"

#include "../RevisoesPGR.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/GeralSistema.h"
#include "pgr/InventarioPGR.h"
#include "platform/data/Sql.h"
#include "platform/os/IniFile.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>

namespace {

namespace I = InventarioPGR;
namespace Sql = zk::data::Sql;

// The selected client has a sector but no revision, which is the state the first test needs; the
// others create their revisions before building the screen, because opening it already reads and
// writes them.
class InventarioTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALÚRGICA ALFA" } });
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "CALDEIRARIA" } });
        dm->cliente().seleciona(cliente);
    }
    // isVisibleTo leaves aside whether the screen itself is shown, but a page that is not current
    // counts as hidden. A test must therefore switch to the widget's page first, or it gets false
    // for the wrong reason.
    static bool visivel(QWidget& t, const char* nome) { return acha<QWidget>(t, nome)->isVisibleTo(&t); }
    // Asks about the tab, not the page's contents, so unlike visivel it works without making the
    // page current.
    static bool abaVisivel(QWidget& t, const char* abas, const char* pagina)
    {
        auto* a = acha<QTabWidget>(t, abas);
        return a->isTabVisible(a->indexOf(acha<QWidget>(t, pagina)));
    }
    int cliente = 0, setor = 0;
};

TEST_F(InventarioTela, AClientWithoutRevisionsShowsOnlyTheListPage)
{
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    EXPECT_EQ(acha<QTableWidget>(t, "dbgPGR")->rowCount(), 0);
    EXPECT_FALSE(abaVisivel(t, "pcPrincipal", "tsDados"));
    EXPECT_FALSE(abaVisivel(t, "pcPrincipal", "tsManutencao"));
    EXPECT_FALSE(visivel(t, "bbImprime"));
    // The opening has no revision to complete here, and must not complain about that.
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

TEST_F(InventarioTela, TheLatestRevisionIsEditableAndAnOlderOneReadOnlyUnderTheBanners)
{
    // Only the older revision gets a group, so the read-only page has a row to show later on.
    const PGR::Revisao antiga = zktest::novaRevisao(db(), cliente, QStringLiteral("202301"));
    I::incluiGHE(db(), antiga, setor);
    const PGR::Revisao nova = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    auto* lista = acha<QTableWidget>(t, "dbgPGR");
    ASSERT_EQ(lista->rowCount(), 2);
    // The list runs from the oldest to the latest, so the latest of two is row 1.
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(t.revisao(), nova);
    // The opening gave the latest its elaboration date, not the older one.
    const QList<I::LinhaRevisao> r = I::revisoes(db(), cliente);
    EXPECT_FALSE(r.at(0).elaboradoEm.isValid());
    EXPECT_EQ(r.at(1).elaboradoEm, r.at(1).inicio);

    auto* paginas = acha<QTabWidget>(t, "pcPrincipal");
    paginas->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    EXPECT_FALSE(visivel(t, "lEncerradaManutencao"));
    EXPECT_TRUE(visivel(t, "pBotoesGHE"));

    // The row is changed from the list page and the maintenance page entered afresh, so what is
    // read next belongs to the older revision.
    paginas->setCurrentWidget(acha<QWidget>(t, "tsPGR"));
    lista->setCurrentCell(0, 0);
    paginas->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    EXPECT_TRUE(t.encerrada());
    EXPECT_TRUE(visivel(t, "lEncerradaManutencao"));
    EXPECT_EQ(acha<QLabel>(t, "lEncerradaManutencao")->text(), QStringLiteral("   Revisão Encerrada"));
    EXPECT_FALSE(visivel(t, "pBotoesGHE"));
    // Closing a revision takes away its buttons, not its data: the group is still listed.
    EXPECT_EQ(acha<QTableWidget>(t, "dbgGHE")->rowCount(), 1);
    paginas->setCurrentWidget(acha<QWidget>(t, "tsDados"));
    EXPECT_TRUE(visivel(t, "lEncerradaDados"));
    EXPECT_FALSE(visivel(t, "pBotoesDados"));
    EXPECT_FALSE(visivel(t, "bbEditar"));
    // The year typed on the data page is that of 202301, so the page followed the selected row and
    // not the latest revision.
    EXPECT_EQ(acha<QLineEdit>(t, "edtAno")->text(), QStringLiteral("2023"));
}

TEST_F(InventarioTela, TheRevisionDataIsRefusedThenSavedAndThePageKeptWhileEditing)
{
    zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    auto* paginas = acha<QTabWidget>(t, "pcPrincipal");
    paginas->setCurrentWidget(acha<QWidget>(t, "tsDados"));
    clica(t, "bbAltera");
    // 13 lies just past the last month. The refusal leaves the edit open, which the attempt to
    // change page below depends on.
    digita(t, "edtMes", QStringLiteral("13"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Mes inválido")));
    paginas->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor gravar ou cancelar a edição do PGR !!!")));
    // The tab widget was told to change page, yet ends up back on the data page, so the unsaved
    // edit stays in view.
    EXPECT_EQ(paginas->currentWidget(), acha<QWidget>(t, "tsDados"));
    digita(t, "edtMes", QStringLiteral("6"));
    digita(t, "dbeDescricao", QStringLiteral("REVISÃO DE JUNHO"));
    // The kind of responsible fills the name: the client's, here.
    acha<QComboBox>(t, "cbTipoResponsavel")->setCurrentIndex(1);
    EXPECT_EQ(acha<QLineEdit>(t, "dbeResponsavel")->text(), QStringLiteral("METALÚRGICA ALFA"));
    clica(t, "bbGrava");
    const I::LinhaRevisao r = I::revisoes(db(), cliente).first();
    EXPECT_EQ(r.revisao, QStringLiteral("202406"));
    // The save changes the month shown, 202401 to 202406, but not the key. Groups and risks are
    // stored under the key's month, so rewriting it would cut them off from their revision.
    EXPECT_EQ(r.chave.anoMes, QStringLiteral("202401"));
    EXPECT_EQ(r.descricao, QStringLiteral("REVISÃO DE JUNHO"));
    // The second entry of the combo, index 1, is stored as 2.
    EXPECT_EQ(r.responsavelTipo, QStringLiteral("2"));
    EXPECT_EQ(r.responsavelNome, QStringLiteral("METALÚRGICA ALFA"));
    // The list on the other page was refreshed by the save: 202406 appears as 06.2024.
    EXPECT_EQ(acha<QTableWidget>(t, "dbgPGR")->item(0, 1)->text(), QStringLiteral("06.2024"));
}

TEST_F(InventarioTela, TwoGroupsAreIncludedInASectorAndOneDeletedAfterTheQuestion)
{
    const PGR::Revisao r = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    TfrmPGR_InventarioRiscos t(*dm);
    // Replaces the sector picker, and gives the same sector to both clicks, so the second group
    // needs a number of its own.
    t.escolheSetor = [this] { return setor; };
    t.show();
    clica(t, "bbIncluiGHE");
    clica(t, "bbIncluiGHE");
    auto* ghes = acha<QTableWidget>(t, "dbgGHE");
    ASSERT_EQ(ghes->rowCount(), 2);
    EXPECT_EQ(ghes->item(1, 1)->text(), QStringLiteral("CALDEIRARIA"));
    // Puts rows under group 2, the one about to be deleted; with empty tables the check at the end
    // would pass without proving anything.
    zktest::preencheGHE(db(), { r, setor, 2 });
    ghes->setCurrentCell(1, 0);
    // Only the first click is answered with No and keeps both groups. The second finds the queue
    // empty and the deletion goes ahead.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbEliminaGHE");
    EXPECT_EQ(ghes->rowCount(), 2);
    clica(t, "bbEliminaGHE");
    EXPECT_TRUE(dialogos->mostrou(I::kPerguntaEliminaGHE));
    ASSERT_EQ(ghes->rowCount(), 1);
    // Each table that hangs from a group is searched for the deleted key, so a table left out of
    // the deletion is named in the failure.
    for (const auto& x : zktest::kTabelasSobGHE)
        EXPECT_EQ(zktest::linhasSob(db(), x.tabela, x.revisao, { r, setor, 2 }), 0) << x.tabela;
}

TEST_F(InventarioTela, ThePlanPagesFollowTheClientsKindUnlessTheDeveloperSettingsMatch)
{
    zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    // Kind 1 is the one the screen reports as PDCA, so the PDCA page is the client's own and the
    // 5W2H page the extra one.
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET TIPO_PGR = 1 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    zktest::InstalacaoGuard inst;
    struct Caso {
        const char* nome;
        QString usuario, ip;
        bool ambas;
    };
    // The user alone is not enough here: both settings have to match, unlike the declaration's
    // menu, where one suffices. The last case expects false on a machine that gives no user name
    // or no address.
    const Caso casos[] = {
        { "sem configuração", {}, {}, false },
        { "só o usuário", Geral::usuarioLogado(), {}, false },
        { "usuário e endereço", Geral::usuarioLogado(), Geral::GetLocalIP(),
            !Geral::usuarioLogado().isEmpty() && !Geral::GetLocalIP().isEmpty() },
    };
    for (const Caso& k : casos) {
        inst.define(QStringLiteral("UsuarioDesenvolvedor"), k.usuario);
        inst.define(QStringLiteral("IPDesenvolvedor"), k.ip);
        // Built after the settings are written, so each case opens its own screen under them.
        TfrmPGR_InventarioRiscos t(*dm);
        t.show();
        EXPECT_EQ(t.tipoPGR(), QStringLiteral("PDCA")) << k.nome;
        EXPECT_TRUE(abaVisivel(t, "pcPlanos", "tsPDCA")) << k.nome;
        EXPECT_EQ(abaVisivel(t, "pcPlanos", "ts5W2H"), k.ambas) << k.nome;
    }
}

// Two desks with the same sector shown as ready: the first marks it not
// ready; the second's click would toggle it back without a word.
TEST_F(InventarioTela, TheReadyMarkToggledByAnotherDeskIsNotToggledBack)
{
    zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPrincipal")->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    // The sector starts as ready, and the screen has already loaded that state when the other desk
    // writes.
    ASSERT_TRUE(I::setores(db(), cliente).at(0).pronto());
    // Goes straight to the database behind the open screen, whose label and next click still rest
    // on the ready state.
    I::alternaProntoImpressao(db(), cliente, setor, true);
    dialogos->mostrados.clear();
    clica(t, "bbAlteraPronto");
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    // Still not ready: the click was refused, where a blind toggle would have undone the other
    // desk's mark.
    EXPECT_FALSE(I::setores(db(), cliente).at(0).pronto());
    // The list now shows the other desk's state, and a click toggles it.
    EXPECT_EQ(acha<QLabel>(t, "lProntoImpressao")->text(), QStringLiteral("NÃO"));
    dialogos->mostrados.clear();
    clica(t, "bbAlteraPronto");
    EXPECT_TRUE(dialogos->textos().isEmpty());
    EXPECT_TRUE(I::setores(db(), cliente).at(0).pronto());
}

TEST_F(InventarioTela, FailedWritesAreToldInsteadOfSwallowed)
{
    // The table and the moment build a trigger that refuses one write, and faz is what the
    // operator does to cause it.
    struct Caso {
        const char* nome;
        const char* tabela;
        const char* quando;
        std::function<void(TfrmPGR_InventarioRiscos&)> faz;
    };
    // The first two have an empty action, because their writes happen while the screen opens; the
    // other two need a button.
    const Caso casos[] = {
        { "data de elaboração", "PGR", "BEFORE UPDATE", [](TfrmPGR_InventarioRiscos&) {} },
        { "EPIs por agente", "PGR_INVENTARIO_E_P_I_S", "BEFORE INSERT", [](TfrmPGR_InventarioRiscos&) {} },
        { "pronto para impressão", "CLIENTE_SETOR", "BEFORE UPDATE",
            [](TfrmPGR_InventarioRiscos& t) { clica(t, "bbAlteraPronto"); } },
        { "conclusão padrão", "PGR", "BEFORE UPDATE",
            [](TfrmPGR_InventarioRiscos& t) { clica(t, "bbImportaConclusao"); } },
    };
    // Done before any trigger exists, so the default conclusion is already there when its case
    // runs and the only thing refused is the update of PGR.
    I::garanteConclusaoPadrao(db());
    for (const Caso& k : casos) {
        const QString nome = QString::fromUtf8(k.nome);
        // A new client for each case, so nothing completed or refused in an earlier one changes
        // what the opening has to write.
        const int cli = zktest::makeClient(db());
        const int set = zktest::makeSector(db(), cli);
        const PGR::Revisao r = zktest::novaRevisao(db(), cli, QStringLiteral("202401"));
        const PGR::GHE g = I::incluiGHE(db(), r, set);
        zktest::preencheGHE(db(), g);
        // Only the write of the case has something to do at the opening.
        if (nome != u"data de elaboração")
            I::defineElaboradoEm(db(), r);
        // An EPI recorded for an agent gives the opening something to insert into
        // PGR_INVENTARIO_E_P_I_S; otherwise the trigger there would never fire.
        if (nome == u"EPIs por agente")
            Sql::exec(db(),
                QStringLiteral("INSERT INTO PGR_INVENTARIO_EPIS (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, "
                               "ID_SETOR, ID_GHE, ID_AGENTE, ID_EPI) VALUES (:C, :R, '202401', :S, 1, 7, 8)"),
                { { QStringLiteral("C"), cli }, { QStringLiteral("R"), r.idCodigo }, { QStringLiteral("S"), set } });
        dm->cliente().seleciona(cli);
        Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSA 'recusado'"));
        // For the first case this reads CREATE TRIGGER ZK_RECUSA FOR PGR BEFORE UPDATE. The
        // exception it raises has to exist first, hence the order of the two statements.
        Sql::exec(db(),
            QStringLiteral("CREATE TRIGGER ZK_RECUSA FOR %1 %2 AS BEGIN EXCEPTION E_RECUSA; END")
                .arg(QLatin1String(k.tabela), QLatin1String(k.quando)));
        dialogos->mostrados.clear();
        {
            // The inner block ends the screen while the trigger still stands, so its whole life
            // runs under the refusal.
            TfrmPGR_InventarioRiscos t(*dm);
            t.show();
            k.faz(t);
        }
        // Exactly one: none would be a failure swallowed, two the same failure told twice. The
        // filter leaves other messages out of the count, and the full list is printed if it fails.
        EXPECT_EQ(dialogos->textos().filter(I::kErroTente).size(), 1)
            << k.nome << ": " << dialogos->textos().join(u'|').toStdString();
        // The trigger goes first because it depends on the exception. Both must go before the next
        // turn creates them again under the same names.
        Sql::exec(db(), QStringLiteral("DROP TRIGGER ZK_RECUSA"));
        Sql::exec(db(), QStringLiteral("DROP EXCEPTION E_RECUSA"));
    }
}

} // namespace

// The panel sizes are kept between openings only when they were laid out: a
// screen closed before its maintenance page showed has none, and sizes of
// zero kept from such a closing used to hide the hazard and plan panels.
TEST_F(InventarioTela, PanelSizesOfAPageNeverShownAreNotKept)
{
    zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    QString ini;
    {
        TfrmPGR_InventarioRiscos t(*dm);
        // The path is asked of the screen, and kept outside the block because the file is read
        // after the screen is gone.
        ini = t.arquivoIni();
        // Blanks the entry, so a value left by an earlier closing cannot decide the check.
        zk::os::writeIniValue(ini, QStringLiteral("STORAGE_INVENTARIO"), QStringLiteral("rspPaineis"), QString());
        t.show();
        // Closes the screen while the maintenance page, with its splitter, has never been shown.
        t.done(0);
    }
    EXPECT_NE(zk::os::readIniValue(ini, QStringLiteral("STORAGE_INVENTARIO"), QStringLiteral("rspPaineis")),
        QStringLiteral("0,0"));
    // Now the zeros are written by hand: an entry already holding them must not hide the panels at
    // the next opening either.
    zk::os::writeIniValue(
        ini, QStringLiteral("STORAGE_INVENTARIO"), QStringLiteral("rspPaineis"), QStringLiteral("0,0"));
    TfrmPGR_InventarioRiscos t(*dm);
    // A set size leaves room for both panels to pass the 100 pixels asked for below.
    t.resize(1300, 700);
    t.show();
    acha<QTabWidget>(t, "pcPrincipal")->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    // The layout of the page just shown is settled by pending events; sizes read before them could
    // still be the old ones.
    QApplication::processEvents();
    const QList<int> s = acha<QSplitter>(t, "rspPaineis")->sizes();
    ASSERT_EQ(s.size(), 2);
    EXPECT_GT(s.at(0), 100);
    EXPECT_GT(s.at(1), 100);
}

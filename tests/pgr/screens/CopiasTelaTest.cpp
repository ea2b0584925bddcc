// The copies from the inventory screen: the new revision (the first one
// without asking, a later one through the month-and-year dialog, a cancel
// writing nothing), the dialog's refusal keeping it open, the clone with
// its confirmation, its success and its two refusal messages, the risk
// import from another group, and the PCMSO groups picked and imported.
#include "pgr/screens/ImportaPCMSOTela.h"
#include "pgr/screens/ImportacaoEntreGHETela.h"
#include "pgr/screens/InputVelmora.h"
#include "pgr/screens/InventarioRiscos.h"
#include "pgr/screens/PGRClona.h"

#include "../../pcmso/EscopoFixture.h"
#include "../RevisoesPGR.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "pgr/CopiasPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

namespace C = CopiasPGR;
namespace Sql = zk::data::Sql;

// Every test starts with two clients and no revision. ALFA is selected in dm, so a screen built on
// *dm works on it, while BETA serves as the other client, the destination of a clone. Tests add
// the revisions, sectors and groups they need themselves.
class CopiasTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALÚRGICA ALFA" } });
        outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALÚRGICA BETA" } });
        dm->cliente().seleciona(cliente);
    }
    // Counts in the table rather than in the screen's list, so a row written but not shown, or
    // shown but not written, is noticed.
    int pgrs(int c)
    {
        return Sql::value(db(), "SELECT COUNT(*) FROM PGR WHERE ID_CLIENTE = :C", { { "C", c } }).toInt();
    }
    int cliente = 0, outro = 0;
};

TEST_F(CopiasTela, TheFirstRevisionAsksNothingALaterOneTakesTheDialogsMonth)
{
    TfrmPGR_InventarioRiscos t(*dm);
    QStringList pedidos;
    // An empty optional is the dialog's cancel. The lambda captures it by reference, so filling it
    // later changes the answer to the next click without installing another callback.
    std::optional<C::DadosNovaRevisao> resposta;
    t.pedeRevisao = [&](const QString& ultimo) {
        pedidos << ultimo;
        return resposta;
    };
    t.show();
    clica(t, "bbNovaRevisao");
    // With no revision to follow, the month comes from the current date and the callback must not
    // have run at all.
    EXPECT_TRUE(pedidos.isEmpty());
    auto* lista = acha<QTableWidget>(t, "dbgPGR");
    ASSERT_EQ(lista->rowCount(), 1);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(t.revisao().anoMes, C::anoMes(hoje.year(), hoje.month()));
    EXPECT_EQ(lista->item(0, 2)->text(), "INICIAL");

    // Cancelled: nothing more.
    clica(t, "bbNovaRevisao");
    // One request in all, and it was handed the month of the revision already there as the latest.
    // The count of 1 below shows that the cancel inserted nothing.
    EXPECT_EQ(pedidos, QStringList { t.revisao().anoMes });
    EXPECT_EQ(pgrs(cliente), 1);

    // The same month a year on is later than the existing revision whatever the day of the run;
    // adding to the month instead would need a carry in December.
    resposta = C::DadosNovaRevisao { hoje.month(), hoje.year() + 1, "ANUAL" };
    clica(t, "bbNovaRevisao");
    ASSERT_EQ(lista->rowCount(), 2);
    // The new revision goes below the older one and becomes the current row, so the screen's
    // revisao() must follow it.
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_EQ(t.revisao().anoMes, C::anoMes(hoje.year() + 1, hoje.month()));
    EXPECT_FALSE(t.encerrada());
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

TEST_F(CopiasTela, TheMonthDialogStaysOpenOnARefusalAndGivesTheUpperCaseDescription)
{
    TfrmInputVelmora d;
    d.Tipo = "REVISAO";
    // Year first, then month: the refusal further down shows this same value as 03.2023.
    d.UltimoAnoMesRevisao = "202303";
    d.show();
    // The month has not been typed yet, so this click meets the month check first.
    clica(d, "bConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList { C::kMesInvalido });
    EXPECT_TRUE(d.isVisible());
    // Tag tells the outcome: it stays 0 through a refusal and becomes 1 only with the confirmation
    // that closes the dialog.
    EXPECT_EQ(d.Tag, 0);
    // 3/2023 equals the latest revision and is refused, so the comparison is strict; 4/2023, one
    // month on, passes.
    digita(d, "edtMes", "3");
    digita(d, "edtAno", "2023");
    digita(d, "edtDescricao", "anual");
    clica(d, "bConfirma");
    // The texts accumulate, and the month's refusal is still first in the list, hence last().
    EXPECT_EQ(dialogos->textos().last(), "O Mes/Ano da Revisão deve ser Superior a 03.2023");
    EXPECT_TRUE(d.isVisible());
    digita(d, "edtMes", "4");
    clica(d, "bConfirma");
    EXPECT_EQ(d.Tag, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.mes(), 4);
    EXPECT_EQ(d.ano(), 2023);
    EXPECT_EQ(d.descricao(), "ANUAL");
}

TEST_F(CopiasTela, TheCloneDialogOffersTheActiveClientsAndAsksOnceMore)
{
    // A null QTime beside a valid date gives midnight, so the period runs from the start of 1
    // January to the start of 31 December 2024. The last argument is the source client.
    TfrmPGRClona d(*dm, QDateTime(QDate(2024, 1, 1), QTime()), QDateTime(QDate(2024, 12, 31), QTime()), cliente);
    d.show();
    EXPECT_EQ(acha<QLineEdit>(d, "lAnoFim")->text(), "31/12/2024");
    EXPECT_EQ(acha<QLineEdit>(d, "lClienteOrigem")->text(), "METALÚRGICA ALFA");
    auto* cb = acha<QComboBox>(d, "cbClienteDestino");
    // The list opens on the source client itself, so a destination has to be chosen. Each client
    // is found by the id kept as the item's data, not by its name.
    EXPECT_EQ(cb->currentData().toInt(), cliente);
    cb->setCurrentIndex(cb->findData(outro));
    EXPECT_EQ(acha<QLineEdit>(d, "lIdDestino")->text(), QString::number(outro));
    // Answers the question of the next confirmation with No. The later one has nothing queued and
    // goes through, so the queue must hold just this one answer.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(d, "bConfirma");
    EXPECT_EQ(d.Tag, 0);
    // A declined question must leave no destination behind, or a caller reading only the id would
    // take it as chosen.
    EXPECT_EQ(d.IdClienteSelecionado, 0);
    EXPECT_EQ(dialogos->textos(), QStringList { C::kPerguntaClonagem });
    d.show();
    // Chosen again after the second show, so the test does not depend on what the combo kept from
    // the declined attempt.
    cb->setCurrentIndex(cb->findData(outro));
    clica(d, "bConfirma");
    EXPECT_EQ(d.Tag, 1);
    EXPECT_EQ(d.IdClienteSelecionado, outro);
    // The program's client stays the inventory's.
    EXPECT_EQ(dm->cliente().id(), cliente);
}

TEST_F(CopiasTela, TheCloneTellsItsSuccessAndBothMessagesOfARefusal)
{
    zktest::novaRevisao(db(), cliente, "202401");
    TfrmPGR_InventarioRiscos t(*dm);
    // Starts as the source client, whose 202401 already exists, so the first clone collides with
    // it. Captured by reference, it is turned to the other client for the second click.
    int destino = cliente;
    t.escolheDestino = [&](const InventarioPGR::LinhaRevisao&) { return destino; };
    t.show();
    clica(t, "bbClona");
    // The order counts: first the reason, then the general failure. The source still has its
    // single PGR afterwards.
    EXPECT_EQ(dialogos->textos(), (QStringList { C::kJaExiste, C::kErroClonagem }));
    EXPECT_EQ(pgrs(cliente), 1);
    // Without this the exact comparison below would also see the two refusal messages.
    dialogos->mostrados.clear();
    destino = outro;
    clica(t, "bbClona");
    EXPECT_EQ(dialogos->textos(), QStringList { C::kClonagemEfetuada });
    EXPECT_EQ(pgrs(outro), 1);
}

TEST_F(CopiasTela, RisksAreImportedFromTheGroupChosenInTheDialogIntoTheSelectedOne)
{
    const int setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "CALDEIRARIA" } });
    const PGR::Revisao r = zktest::novaRevisao(db(), cliente, "202401");
    // Both groups are in the same sector and revision, and only the first gets a risk row, so the
    // import has one source and one empty destination.
    const PGR::GHE origem = InventarioPGR::incluiGHE(db(), r, setor);
    const PGR::GHE destino = InventarioPGR::incluiGHE(db(), r, setor);
    // Supplies the key of the source group for :C, :R, :M, :S and :G; the agent 7 and the hazard 1
    // are written in the statement.
    QVariantMap p = PGR::parametros(origem);
    Sql::exec(db(),
        "INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
        "ID_AGENTE, ID_PERIGO) VALUES (:C, :R, :M, :S, :G, 7, 1)",
        p);
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPrincipal")->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    auto* ghes = acha<QTableWidget>(t, "dbgGHE");
    ASSERT_EQ(ghes->rowCount(), 2);
    // Row 1 is the destination: its risk list is empty, while the risk was inserted under the
    // first group.
    ghes->setCurrentCell(1, 0);
    EXPECT_EQ(acha<QTableWidget>(t, "dbgPerigos")->rowCount(), 0);

    // No row count can be negative, so -1 left here means the dialog's handler never ran.
    int linhas = -1;
    // Must be registered before the click that opens the dialog. The handler runs within that
    // click, so the lines after it already see the import done.
    quandoAbrir<TfrmInventarioImportacaoRiscos>([&](TfrmInventarioImportacaoRiscos& d) {
        EXPECT_EQ(d.origem(), origem);
        linhas = acha<QTableWidget>(d, "dbgSelecao")->rowCount();
        // The first import has nothing ticked: it is refused and the dialog stays open. Ticking
        // row 0 lets the second one through.
        clica(d, "bbImportar");
        EXPECT_TRUE(d.isVisible());
        d.marca(0, true);
        clica(d, "bbImportar");
    });
    clica(t, "bbImportarPerigo");
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(dialogos->textos(), QStringList { ImportacaoEntreGHE::kSemRisco });
    EXPECT_EQ(acha<QTableWidget>(t, "dbgPerigos")->rowCount(), 1);
    // Looks under the destination's key in the table, so the risk is known to be stored there and
    // not merely listed.
    EXPECT_EQ(zktest::linhasSob(db(), "PGR_INVENTARIO_PERIGOS_RISCOS", "ID_CODIGO", destino), 1);
}

TEST_F(CopiasTela, PCMSOGroupsArePickedWithTheirFunctionsAndBecomeGHEs)
{
    const int setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "CALDEIRARIA" } });
    const int soldador = zktest::makeFunction(db(), cliente, { { "DESCRICAO", "SOLDADOR" } });
    const int caldeireiro = zktest::makeFunction(db(), cliente, { { "DESCRICAO", "CALDEIREIRO" } });
    const ContextoEscopo ctx = zktest::escopo::anoBase(db(), cliente, 2024);
    // SOLDA has one function and CALDEIRAS two, with SOLDADOR in both; the different sizes let the
    // function counts below tell the groups apart.
    zktest::escopo::grupo(db(), ctx, setor, "SOLDA", { soldador });
    zktest::escopo::grupo(db(), ctx, setor, "CALDEIRAS", { caldeireiro, soldador });
    const QList<ImportacaoPCMSO::Grupo> grupos = ImportacaoPCMSO::grupos(db(), cliente);
    ASSERT_EQ(grupos.size(), 2);

    {
        TfrmImportaPCMSO d(*dm, cliente, grupos);
        d.show();
        auto* funcoes = acha<QTableWidget>(d, "dbgFuncoes");
        // One function appears, so row 1 is SOLDA and row 0 is CALDEIRAS, although SOLDA was
        // created first. The checks by row below rest on this order.
        d.marca(1, true);
        EXPECT_EQ(funcoes->rowCount(), 1);
        clica(d, "bbSelTodos");
        // 1 + 2 = 3: SOLDADOR is listed once for each of its groups, not merged.
        EXPECT_EQ(funcoes->rowCount(), 3);
        EXPECT_EQ(d.marcados(), grupos);
        clica(d, "bbLimpa");
        EXPECT_EQ(funcoes->rowCount(), 0);
        EXPECT_TRUE(d.marcados().isEmpty());

        // One click on the tick itself ticks the line, a second one unticks it,
        // as a click elsewhere on the line does.
        auto* lista = acha<QTableWidget>(d, "dbgGrupos");
        // The tick has no widget of its own, so its place is asked of the style with an option
        // like the one used for painting: the viewport's state, the cell's rectangle and the check
        // indicator flag, without which the style would give no place for the tick.
        QStyleOptionViewItem opcao;
        opcao.initFrom(lista->viewport());
        opcao.rect = lista->visualRect(lista->model()->index(0, 0));
        opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
        opcao.state |= QStyle::State_Enabled;
        const QRect marca = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, lista);
        // Stops here, since clicks at the centre of an invalid rectangle would prove nothing about
        // the tick.
        ASSERT_TRUE(marca.isValid());
        // The click goes to the viewport, which receives an item view's mouse events and whose
        // coordinates visualRect uses. A tick toggled both by the item and by the line's click
        // would end unticked, and the next check would fail.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, marca.center());
        EXPECT_EQ(d.marcados(), grupos.mid(0, 1));
        EXPECT_EQ(funcoes->rowCount(), 2);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, marca.center());
        EXPECT_TRUE(d.marcados().isEmpty());
        EXPECT_EQ(funcoes->rowCount(), 0);
        // Column 2 is away from the tick, and a click there has to mark the line just the same.
        QTest::mouseClick(
            lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(1, 2)).center());
        EXPECT_EQ(d.marcados(), grupos.mid(1, 1));
    }

    zktest::novaRevisao(db(), cliente, "202401");
    TfrmPGR_InventarioRiscos t(*dm);
    // Empty at first, so the question is followed by the message that no group was chosen. Filled
    // later, it makes the same callback return both groups.
    QList<ImportacaoPCMSO::Grupo> escolha;
    t.escolheGruposPCMSO = [&](const QList<ImportacaoPCMSO::Grupo>&) { return escolha; };
    t.show();
    acha<QTabWidget>(t, "pcPrincipal")->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    clica(t, "bbImportaPCMSO");
    EXPECT_EQ(dialogos->textos(), (QStringList { ImportacaoPCMSO::kPergunta, ImportacaoPCMSO::kNenhumGrupo }));
    escolha = grupos;
    clica(t, "bbImportaPCMSO");
    // One GHE for each PCMSO group: the earlier, empty attempt left none.
    EXPECT_EQ(acha<QTableWidget>(t, "dbgGHE")->rowCount(), 2);
}

} // namespace

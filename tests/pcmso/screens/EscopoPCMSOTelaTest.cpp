// The scope screen offscreen: opening, the base-year states, the supervisor
// unlock, the S-2240 gate, the period dialog and the sector information.
#include "../AnosBaseFixture.h"
#include "core/RegistroServicos.h"
#include "core/Senhas.h"
#include "core/screens/Alerta.h"
#include "core/screens/EditorDeTextos.h"
#include "pcmso/screens/AnosBaseDialogos.h"
#include "pcmso/screens/EscopoPCMSO.h"
#include "pcmso/screens/TelasPcmso.h"
#include "platform/common/Error.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace escopoteste;
namespace A = AnosBase;
namespace Sql = zk::data::Sql;

// Each test works on a client with two base years, 2023 and 2024, one sector and one function,
// with a group in each year. The tests build the screen themselves, after any extra rows, because
// opening it already reads the client's data and may even create a base year. Dialogs are answered
// from a queue filled beforehand and their texts are kept for checking.
class EscopoPCMSOTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        // Start month 3, in line with the two years below, which run from 1 March to the end of
        // February: 29 February for 2023, as 2024 is a leap year, and 28 February for 2024.
        cli = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ACME LTDA" }, { "MES_PPRA", 3 } });
        setor = zktest::makeSector(c, cli, { { "DESCRICAO", "SOLDA" }, { "PRONTO_IMPRESSAO", "S" } });
        funcao = zktest::makeFunction(c, cli, { { "DESCRICAO", "SOLDADOR" } });
        id2023 = anoBase(c, cli, 2023, dia(2023, 3, 1), dia(2024, 2, 29));
        id2024 = anoBase(c, cli, 2024, dia(2024, 3, 1), dia(2025, 2, 28));
        g2023 = grupo(c, cli, setor, 2023, QStringLiteral("GRUPO 2023"), { funcao });
        // The 2024 group alone is given a periodicity here, so the caption on the screen shows
        // which group was loaded.
        g2024 = grupo(c, cli, setor, 2024, QStringLiteral("GRUPO 2024"), { funcao },
            { { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("T") } });
        // The client has to be selected before a screen is built, because the screen opens on the
        // selected client.
        dm->cliente().seleciona(cli);
        // The service registry outlives a single test. A service left in it would change how the
        // S-2240 page opens, so tests start without one.
        Servicos::remove(QStringLiteral("Esocial.ChecaRespRegAmb_DtIniCondicoes"));
    }
    void TearDown() override
    {
        // One test registers a lambda that refers to its own local variable, which must not stay
        // registered once that test has ended.
        Servicos::remove(QStringLiteral("Esocial.ChecaRespRegAmb_DtIniCondicoes"));
        TelaTest::TearDown();
    }

    // Adds operator 901 and makes it the session's user. Call it once per test: a second call
    // would insert the same operator again.
    void supervisor()
    {
        Sql::exec(dm->dbTolvane(),
            QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, NIVEL, ACESSO) "
                           "VALUES (901, 1, 'SUPERVISOR', 'R', 'S')"));
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 901; });
    }

    // Looks for the year by the number in column 0 and makes its row current, which sets off the
    // same selection change as a click. If no row has the number, the selection stays where it
    // was.
    static void seleciona(TfrmEscopoPCMSO& t, int idPCMSO)
    {
        for (int i = 0; i < t.dbgPCMSO->rowCount(); ++i)
            if (t.dbgPCMSO->item(i, 0)->text().toInt() == idPCMSO)
                t.dbgPCMSO->setCurrentCell(i, 0);
    }

    int cli = 0, setor = 0, funcao = 0, id2023 = 0, id2024 = 0, g2023 = 0, g2024 = 0;
};

TEST_F(EscopoPCMSOTela, AbreNoUltimoAnoBaseComOGrupoDoSetor)
{
    TfrmEscopoPCMSO t(*dm);
    t.show();
    EXPECT_EQ(t.estado(), A::Estado::Editavel);
    EXPECT_EQ(t.pAnoBase->text(), QStringLiteral("2024"));
    EXPECT_EQ(t.pDadosPCMSO->text(), QStringLiteral("  PCMSO: <%1>   Cliente: <%2> ACME LTDA").arg(id2024).arg(cli));
    EXPECT_EQ(t.pcmso().idPCMSO, id2024);
    EXPECT_EQ(t.pcmso().anoBase, 2024);
    EXPECT_TRUE(t.pcmso().valido);
    EXPECT_EQ(t.contexto().idEscopo, g2024);
    // The group is kept in two places, the screen's own context and the shared data module; both
    // have to name the same one after opening.
    EXPECT_EQ(dm->IdEscopo, g2024);
    EXPECT_EQ(t.dbgFuncoes->rowCount(), 1);
    // From the T of the 2024 group.
    EXPECT_EQ(t.caixasAso.value(0)->text(), QStringLiteral(" TRIMESTRAL"));
    // Including is meant for a client without a base year; this one has two.
    EXPECT_FALSE(t.bbInclui->isEnabled());
}

// The eSocial panel's way in: the typed opening lands on the S-2240 page of
// the last base year; the plain one stays on the base-year list.
TEST_F(EscopoPCMSOTela, AberturaPelaChaveNaPaginaDoS2240)
{
    registraTelasEscopo();
    // Checks the registration itself: the key, the type of the opening data and that the screen
    // returns no result.
    EXPECT_TRUE(Telas::registradaComo(
        QStringLiteral("TfrmEscopoPCMSO"), typeid(Chaves::AberturaEscopo), typeid(Telas::Nada)));
    // The registry is emptied again so that the registration does not reach other tests; the
    // screens below are built directly.
    Telas::limpa();
    for (const bool s2240 : { true, false }) {
        TfrmEscopoPCMSO t(*dm, Chaves::AberturaEscopo { .abaS2240 = s2240 });
        t.show();
        EXPECT_EQ(t.pcPCMSO->currentIndex(), s2240 ? 1 : 0) << s2240;
        // Page 3 of the inner tabs is the S-2240 page. It opens here without a question because no
        // eSocial service is registered.
        if (s2240) {
            EXPECT_EQ(t.pcEscopo->currentIndex(), 3);
        }
        EXPECT_EQ(t.pcmso().anoBase, 2024);
    }
}

TEST_F(EscopoPCMSOTela, EstadosDoAnoSelecionado)
{
    TfrmEscopoPCMSO t(*dm);
    t.show();
    // `painel` is the text expected in the year panel: an ended year shows a word there, an
    // editable one its number. `valido` also stands for what the year allows, the group buttons
    // and editing.
    struct Caso {
        int idPCMSO;
        A::Estado estado;
        const char* painel;
        bool valido;
    } casos[] = {
        { id2023, A::Estado::Encerrado, "ENCERRADO", false },
        { id2024, A::Estado::Editavel, "2024", true },
    };
    for (const Caso& k : casos) {
        // The screen opens on 2024, so starting with 2023 makes both passes a real change of
        // selection.
        seleciona(t, k.idPCMSO);
        EXPECT_EQ(t.estado(), k.estado) << k.painel;
        EXPECT_EQ(t.pAnoBase->text(), QString::fromLatin1(k.painel));
        EXPECT_EQ(t.pcmso().idPCMSO, k.idPCMSO);
        EXPECT_EQ(t.pcmso().valido, k.valido) << k.painel;
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // just because the tab page holding it is not the current one.
        EXPECT_EQ(!t.pBotoesGrupo->isHidden(), k.valido) << k.painel;
        EXPECT_EQ(!t.bbInfAdicionais->isHidden(), k.valido) << k.painel;
        EXPECT_EQ(t.contexto().editavel, k.valido) << k.painel;
    }
}

// The sector list's states: a sector not ready to print in red on white, one
// deactivated within the period in white on dark red (that rule wins), a
// ready one in the grid's colours.
TEST_F(EscopoPCMSOTela, SetoresPintadosPeloEstado)
{
    auto& c = dm->dbTolvane();
    const int pintura = zktest::makeSector(c, cli, { { "DESCRICAO", "PINTURA" }, { "PRONTO_IMPRESSAO", "N" } });
    // Both rules apply to this sector: it is not ready, and 1 June 2024 lies within the period
    // from 1 March 2024 to 28 February 2025. Its colours therefore show which rule wins.
    const int antigo = zktest::makeSector(c, cli,
        { { "DESCRICAO", "ANTIGO" }, { "PRONTO_IMPRESSAO", "N" }, { "DESATIVADO", 1 },
            { "DATA_DESATIVACAO", dia(2024, 6, 1) } });
    grupo(c, cli, pintura, 2024, QStringLiteral("PINTORES"), { funcao });
    grupo(c, cli, antigo, 2024, QStringLiteral("ANTIGOS"), { funcao });
    TfrmEscopoPCMSO t(*dm);
    t.show();
    QHash<QString, QPair<QColor, QColor>> cores;
    // Collected by sector name, column 1, so the check does not depend on the order of the rows.
    for (int r = 0; r < t.dbgSetores->rowCount(); ++r) {
        const QTableWidgetItem* i = t.dbgSetores->item(r, 1);
        cores.insert(i->text(), { i->foreground().color(), i->background().color() });
    }
    ASSERT_EQ(cores.size(), 3);
    EXPECT_EQ(cores.value(QStringLiteral("PINTURA")), qMakePair(QColor(200, 0, 0), QColor(Qt::white)));
    EXPECT_EQ(cores.value(QStringLiteral("ANTIGO")), qMakePair(QColor(Qt::white), QColor(128, 0, 0)));
    const QTableWidgetItem* pronto = t.dbgSetores->findItems(QStringLiteral("SOLDA"), Qt::MatchExactly).value(0);
    ASSERT_NE(pronto, nullptr);
    // NoBrush is what an item reports when no background was set on it, so the grid keeps painting
    // this row by itself.
    EXPECT_EQ(pronto->background().style(), Qt::NoBrush);
}

TEST_F(EscopoPCMSOTela, ClienteSemAnoBaseGanhaOPrimeiroDoMesDeEntrega)
{
    auto& c = dm->dbTolvane();
    const int novo = zktest::makeClient(c, { { "RAZAO_SOCIAL", "NOVO" }, { "MES_PPRA", 1 } });
    // Takes the place of the client chosen in SetUp, before the screen is built.
    dm->cliente().seleciona(novo);
    // Nothing is clicked: opening the screen is enough to create the missing first year.
    TfrmEscopoPCMSO t(*dm);
    t.show();
    // A January start month: the programme year is the calendar year of today.
    const int ano = QDate::currentDate().year();
    const auto anos = A::anosBase(c, novo);
    ASSERT_EQ(anos.size(), 1);
    EXPECT_EQ(anos[0].anoBase, ano);
    EXPECT_EQ(anos[0].inicio, QDate(ano, 1, 1));
    EXPECT_EQ(anos[0].fim, QDate(ano, 12, 31));
    EXPECT_EQ(t.pAnoBase->text(), QString::number(ano));
}

TEST_F(EscopoPCMSOTela, LiberacaoSoDoSupervisorComASenhaENaoSobreviveATela)
{
    zktest::InstalacaoGuard inst;
    // The setting holds the hash of the password, so the test stores HashSenha of the text that
    // the prompt later returns in plain form.
    inst.define(QStringLiteral("SenhaLiberacaoAnoBase"), Geral::HashSenha(QStringLiteral("abre-2023")));
    // The first case gives the right password, so its refusal can come from the operator alone. An
    // empty `mensagem` means that no message is checked.
    struct Caso {
        const char* nome;
        bool supervisor;
        QString senha;
        bool liberado;
        const char* mensagem;
    } casos[] = {
        { "other operator", false, QStringLiteral("abre-2023"), false, "" },
        { "wrong password", true, QStringLiteral("errada"), false, "Senha inválida" },
        { "right password", true, QStringLiteral("abre-2023"), true, "" },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Messages pile up over the cases; without this, one from an earlier case could satisfy a
        // later check.
        dialogos->mostrados.clear();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 0; });
        if (k.supervisor) {
            // The cases share one database, so the operator inserted by the second case is still
            // there in the third and must not be inserted again.
            if (Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM OPERADORES WHERE ID_USUARIO = 901"))
                    .toInt()
                == 0)
                supervisor();
            zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 901; });
        }
        {
            TfrmEscopoPCMSO t(*dm);
            int pedidos = 0;
            // Takes the place of the password prompt and counts its calls: an operator who is not
            // the supervisor must not even be asked.
            t.pedeSenha = [&]() -> std::optional<QString> {
                ++pedidos;
                return k.senha;
            };
            t.show();
            seleciona(t, id2023);
            // Qt delivers keyboard shortcuts to the active window, and an offscreen window is not
            // sure to be active after show().
            QApplication::setActiveWindow(&t);
            QTest::keyClick(t.dbgPCMSO, Qt::Key_F12, Qt::ControlModifier);
            EXPECT_EQ(pedidos, k.supervisor ? 1 : 0);
            EXPECT_EQ(t.liberado(), k.liberado);
            EXPECT_EQ(t.estado(), k.liberado ? A::Estado::Liberado : A::Estado::Encerrado);
            if (*k.mensagem) {
                EXPECT_TRUE(dialogos->mostrou(QString::fromUtf8(k.mensagem)));
            }
            if (k.liberado) {
                // Unlocked, the year panel shows the number again in place of ENCERRADO.
                EXPECT_EQ(t.pAnoBase->text(), QStringLiteral("2023"));
                EXPECT_TRUE(!t.pBotoesGrupo->isHidden());
                // The unlock brings back the group buttons but not the additional information
                // button, which stays hidden for a year that has ended.
                EXPECT_FALSE(!t.bbInfAdicionais->isHidden());
                EXPECT_TRUE(t.contexto().editavel);
                EXPECT_EQ(t.pcmso().anoBase, 2023);
                EXPECT_TRUE(t.pcmso().valido);
            }
            // Closes the screen as the user would, since the end of the unlock is checked right
            // after the block.
            t.reject();
        }
        // Closed, nothing of the unlock is left: the client's last year is
        // the one every other screen finds.
        const auto u = Geral2::UltimoAnoBase_PCMSO(dm->dbTolvane(), cli);
        EXPECT_EQ(u.anoBase, 2024);
        EXPECT_EQ(u.idPCMSO, id2024);
    }
}

TEST_F(EscopoPCMSOTela, LiberacaoSemSenhaConfiguradaNaoExiste)
{
    // Unlike the test before, no password is defined, so there is nothing to compare an answer
    // with.
    zktest::InstalacaoGuard inst;
    supervisor();
    TfrmEscopoPCMSO t(*dm);
    bool pediu = false;
    t.pedeSenha = [&]() -> std::optional<QString> {
        pediu = true;
        return QString();
    };
    t.show();
    seleciona(t, id2023);
    // Called directly instead of through the shortcut, so that a key press that goes astray cannot
    // pass for a refusal.
    t.liberaAnoBase();
    // The prompt must not appear at all, even though the operator is the supervisor.
    EXPECT_FALSE(pediu);
    EXPECT_FALSE(t.liberado());
    EXPECT_EQ(t.estado(), A::Estado::Encerrado);
}

TEST_F(EscopoPCMSOTela, AbaS2240SoComAConfiguracaoDoESocial)
{
    // The service reads this variable by reference, so its answer can change while the screen
    // stays open.
    bool configurado = false;
    Servicos::registra<bool(zk::data::Connection&, int)>(QStringLiteral("Esocial.ChecaRespRegAmb_DtIniCondicoes"),
        [&](zk::data::Connection&, int) { return configurado; });
    TfrmEscopoPCMSO t(*dm);
    t.show();
    t.pcPCMSO->setCurrentIndex(1);
    // Queued before the page change, because the question is asked and answered inside
    // setCurrentIndex().
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    t.pcEscopo->setCurrentIndex(3);
    // A refused page change goes back to the first inner page.
    EXPECT_EQ(t.pcEscopo->currentIndex(), 0);
    EXPECT_TRUE(dialogos->textos().join(QString()).contains(QStringLiteral("eventos S-2240")));
    configurado = true;
    // The same screen asks the service again: an earlier "no" is not remembered.
    t.pcEscopo->setCurrentIndex(3);
    EXPECT_EQ(t.pcEscopo->currentIndex(), 3);
    const auto* gerar = t.pcEscopo->widget(3)->findChild<QPushButton*>(QStringLiteral("bbGerarEventos"));
    ASSERT_TRUE(gerar);
    // isVisible() is meaningful here because the outer and inner pages holding the button are both
    // current.
    EXPECT_TRUE(gerar->isVisible());
    // The year of the S-2240 pages is the client's last one.
    EXPECT_EQ(dm->Ano_Base_PCMSO, 2024);
}

TEST_F(EscopoPCMSOTela, SemRegistroDoESocialAAbaS2240Abre)
{
    TfrmEscopoPCMSO t(*dm);
    t.show();
    t.pcPCMSO->setCurrentIndex(1);
    t.pcEscopo->setCurrentIndex(3);
    // SetUp removed the service. A missing one does not block the page, in contrast to one that
    // answers false.
    EXPECT_EQ(t.pcEscopo->currentIndex(), 3);
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

TEST_F(EscopoPCMSOTela, AlteraPeriodoComFalhaDoBancoMostraEFicaAberto)
{
    auto& c = dm->dbTolvane();
    Sql::exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
    // Makes any update of PCMSO fail inside the database, so the save breaks after the dates have
    // passed the dialog's own checks.
    Sql::exec(c,
        QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA FOR PCMSO BEFORE UPDATE AS BEGIN "
                       "EXCEPTION ZK_TESTE_FALHA; END"));
    TfrmEscopoPCMSO t(*dm);
    t.show();
    bool abertoDepois = false;
    // Set up before the click, since the click does not return until the dialog closes. The
    // handler notes whether the dialog survived the failed save, then rejects it to let the click
    // finish.
    quandoAbrir<TfrmEscopoPcmsoDataFinal>([&](TfrmEscopoPcmsoDataFinal& d) {
        d.DataInicioPCMSO->setDate(QDate(2024, 3, 1));
        d.DataFinalPCMSO->setDate(QDate(2025, 3, 31));
        d.bbGrava->click();
        abertoDepois = d.isVisible();
        d.reject();
    });
    t.bbAlteraPeriodo->click();
    EXPECT_TRUE(abertoDepois);
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("Erro de gravação. Tente Novamente\nPersistindo o erro consulte o administrador do sistema")));
    // Read again from the database: the old end date stands, not 31 March 2025.
    EXPECT_EQ(A::anosBase(c, cli).last().fim, QDate(2025, 2, 28));
}

TEST_F(EscopoPCMSOTela, AlteraPeriodoDeAnoAntigoRecusado)
{
    TfrmEscopoPCMSO t(*dm);
    t.show();
    // 2023 is followed by 2024, and only the last year's period may be changed.
    seleciona(t, id2023);
    t.bbAlteraPeriodo->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O ano selecionado não é o último ano lançado")));
}

TEST_F(EscopoPCMSOTela, InformacoesAdicionaisCriamALinhaUmaVez)
{
    int aberturas = 0;
    // Replaces the text editor with one that counts its openings and replies at once, so that no
    // window waits for input.
    Geral::instalaEditorDeTextos([&](const Geral::PedidoEditorTextos&) {
        ++aberturas;
        return Geral::RespostaEditorTextos {};
    });
    TfrmEscopoPCMSO t(*dm);
    t.show();
    t.pcPCMSO->setCurrentIndex(1);
    EXPECT_TRUE(t.bbInfAdicionais->text().endsWith(QStringLiteral("SOLDA")));
    // The first click has to create the sector's row and the second to find it: two openings, one
    // row.
    t.bbInfAdicionais->click();
    t.bbInfAdicionais->click();
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(conta(dm->dbTolvane(),
                  QStringLiteral("SELECT COUNT(*) FROM ESCOPO_INF_SETORES WHERE ID_CLIENTE = :C AND "
                                 "ID_SETOR = :S"),
                  { { QStringLiteral("C"), cli }, { QStringLiteral("S"), setor } }),
        1);
    // The installed editor refers to the local counter, so it is taken out before the counter goes
    // out of scope.
    Geral::instalaEditorDeTextos({});
}

TEST_F(EscopoPCMSOTela, EliminaUltimoAnoEVoltaAoAnterior)
{
    TfrmEscopoPCMSO t(*dm);
    t.show();
    // The answer to the confirmation, queued because the question is asked during the click.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    t.bbElimina->click();
    EXPECT_TRUE(dialogos->mostrou(A::kPerguntaEliminacao));
    EXPECT_EQ(A::anosBase(dm->dbTolvane(), cli).size(), 1);
    EXPECT_EQ(t.pAnoBase->text(), QStringLiteral("2023"));
    EXPECT_EQ(t.pcmso().anoBase, 2023);
    // Deleting the year takes the function rows of its group along; none may stay behind under the
    // old group number.
    EXPECT_EQ(conta(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), g2024 } }),
        0);
    // The only year left is refused.
    t.bbElimina->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("PCMSO matriz não pode ser eliminado.")));
}

TEST_F(EscopoPCMSOTela, NovoAnoBaseAteOAnoCorrenteComAlertaEPergunta)
{
    QStringList alertas;
    // Stands in for the alert window: it notes the title and answers true so that the creation
    // goes on. The earlier presenter is returned and put back after the click, as this one refers
    // to the local list.
    const auto anterior = Geral::instalaApresentadorAlerta([&](const QString& titulo, const QString&, bool) {
        alertas << titulo;
        return true;
    });
    TfrmEscopoPCMSO t(*dm);
    t.show();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    t.bbNovoAnoBase->click();
    Geral::instalaApresentadorAlerta(anterior);
    EXPECT_EQ(alertas, QStringList { QStringLiteral("Início de novo Ano Base") });
    const int ano = QDate::currentDate().year();
    const auto anos = A::anosBase(dm->dbTolvane(), cli);
    // Years are added up to the current one, and at least one. In 2026 that makes 2025 and 2026,
    // four in all; with a clock still in 2024 it makes 2025 alone, three in all.
    ASSERT_EQ(anos.size(), 2 + (ano > 2024 ? ano - 2024 : 1));
    EXPECT_EQ(anos.last().anoBase, qMax(ano, 2025));
    EXPECT_EQ(t.pAnoBase->text(), QString::number(anos.last().anoBase));
    EXPECT_EQ(t.pcmso().anoBase, anos.last().anoBase);
    // Every new year has the 2024 group with its function.
    for (int i = 2; i < anos.size(); ++i)
        EXPECT_EQ(conta(dm->dbTolvane(),
                      QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO e JOIN ESCOPO_FUNCOES f ON f.ID_ESCOPO = "
                                     "e.ID_ESCOPO WHERE e.ID_CLIENTE = :C AND e.ANO_BASE = :A AND f.ID_FUNCAO = :F"),
                      { { QStringLiteral("C"), cli }, { QStringLiteral("A"), anos[i].anoBase },
                          { QStringLiteral("F"), funcao } }),
            1)
            << anos[i].anoBase;
}

TEST_F(EscopoPCMSOTela, NovoAnoBaseRecusadoSemConfirmacao)
{
    // The alert is accepted, so what stops the creation is the "no" to the question after it.
    const auto anterior = Geral::instalaApresentadorAlerta([](const QString&, const QString&, bool) { return true; });
    TfrmEscopoPCMSO t(*dm);
    t.show();
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    t.bbNovoAnoBase->click();
    Geral::instalaApresentadorAlerta(anterior);
    // Still the two years from SetUp.
    EXPECT_EQ(A::anosBase(dm->dbTolvane(), cli).size(), 2);
    // Opened from the print assistant, the screen refuses it outright.
    t.setProperty("abertoDoAssistente", true);
    // No answer is queued this time: the refusal comes before any question.
    t.bbNovoAnoBase->click();
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("Você está executando a formatação do PCMSO")));
}

TEST_F(EscopoPCMSOTela, ImpressaoRecusadaNaoDeixaAssistenteAberto)
{
    auto& c = dm->dbTolvane();
    // Each case breaks one condition and keeps the others in order, so the message shows which
    // check refused.
    struct Caso {
        const char* nome;
        bool direito;
        int empresa;
        bool informacao;
        const char* mensagem;
    } casos[] = {
        { "no right", false, 1, true, "Acesso negado." },
        { "no company", true, 0, true, "Empresa não configurada. Acesse os parâmetros do sistema" },
        { "no additional information", true, 1, false,
            "Informação Adicional não cadastrada.\nAcesse o menu Cadastro -> Informações Adicionais." },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // The cases share one database; the row from an earlier case would otherwise satisfy the
        // check for additional information.
        Sql::exec(c, QStringLiteral("DELETE FROM INFORMACOES_ADICIONAIS"));
        if (k.informacao)
            Sql::exec(c,
                QStringLiteral("INSERT INTO INFORMACOES_ADICIONAIS (ID_EMPRESA, ID_INFORMACOES, DESCRICAO) "
                               "VALUES (1, 1, 'ANEXOS')"));
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.Direitos.VerifMed_PlanoAnualPCMSO = k.direito;
            s.IdEmpresaSel = k.empresa;
        });
        TfrmEscopoPCMSO t(*dm);
        t.show();
        t.bbImprime->click();
        // Reads the last message, since those of earlier cases are still in the list. value()
        // gives an empty text if there is none, where last() would need a list that is not empty.
        EXPECT_EQ(dialogos->textos().value(dialogos->textos().size() - 1), QString::fromUtf8(k.mensagem));
        EXPECT_FALSE(EscopoTela::assistenteAberto());
        // A refusal must not leave a configuration row behind either.
        EXPECT_EQ(conta(c, QStringLiteral("SELECT COUNT(*) FROM CONFIGURACAO_PLANO_ANUAL")), 0);
    }
}

TEST_F(EscopoPCMSOTela, LargurasDosPaineisVoltamNaProximaAbertura)
{
    QList<int> guardadas;
    {
        TfrmEscopoPCMSO t(*dm);
        t.show();
        auto* paineis = acha<QSplitter>(t, "rspPaineis");
        paineis->setSizes({ 260, 480, 560 });
        // Read back rather than taken from the numbers above, because a splitter may adjust the
        // requested sizes to the room it has.
        guardadas = paineis->sizes();
        // The widths have to be stored on closing: the second screen is a new object and can know
        // them from storage alone.
        t.reject();
    }
    TfrmEscopoPCMSO t(*dm);
    t.show();
    EXPECT_EQ(acha<QSplitter>(t, "rspPaineis")->sizes(), guardadas);
}

// The first base year cannot be made on opening: the screen says so and
// "&Inclui" makes it, reporting a failed save and staying open.
TEST_F(EscopoPCMSOTela, SemAnoBaseIncluiOPrimeiro)
{
    auto& c = dm->dbTolvane();
    const int novo = zktest::makeClient(c, { { "RAZAO_SOCIAL", "NOVA LTDA" }, { "MES_PPRA", 1 } });
    Sql::exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
    // Counts the attempts. A sequence does not go back when a transaction is rolled back, so the
    // failed inserts stay counted: opening is 1, the first save 2, and the second save, 3, passes
    // the trigger.
    Sql::exec(c, QStringLiteral("CREATE SEQUENCE ZK_TESTE_FALHA"));
    // The opening's insert and the first "&Grava" fail; the second goes through.
    Sql::exec(c,
        QStringLiteral("CREATE TRIGGER ZK_TESTE_FALHA FOR PCMSO BEFORE INSERT AS BEGIN "
                       "IF (GEN_ID(ZK_TESTE_FALHA, 1) <= 2) THEN EXCEPTION ZK_TESTE_FALHA; END"));
    // Selected once the trigger exists, so the insert made on opening already meets it.
    dm->cliente().seleciona(novo);
    TfrmEscopoPCMSO t(*dm);
    t.show();
    // The failed insert leaves the screen usable, in a state of its own with no year selected.
    EXPECT_EQ(t.estado(), A::Estado::Nulo);
    EXPECT_EQ(t.pDadosPCMSO->text(), QStringLiteral("NENHUM PCMSO CADASTRADO"));
    EXPECT_EQ(t.pAnoBase->text(), QStringLiteral("NULO"));
    EXPECT_EQ(t.pcmso().idPCMSO, 0);
    ASSERT_TRUE(t.bbInclui->isEnabled());
    QStringList falhas;
    bool abertoAposFalha = false;
    // The dialog is filled with the client's name. Its first save fails and must leave it open;
    // the messages are copied before the second save, which goes through and lets the click
    // return.
    quandoAbrir<TfrmFormatacaoPCMSOManut>([&](TfrmFormatacaoPCMSOManut& d) {
        EXPECT_EQ(d.dbeDescricao->text(), QStringLiteral("NOVA LTDA"));
        d.bbGrava->click();
        abertoAposFalha = d.isVisible();
        falhas = dialogos->textos();
        d.bbGrava->click();
    });
    t.bbInclui->click();
    EXPECT_TRUE(abertoAposFalha);
    EXPECT_TRUE(falhas.contains(
        QStringLiteral("Erro de gravação. Tente Novamente\nPersistindo o erro consulte o administrador do sistema")));
    const int ano = QDate::currentDate().year(); // January start month
    const auto anos = A::anosBase(c, novo);
    // Exactly one year: neither failed attempt left a row.
    ASSERT_EQ(anos.size(), 1);
    EXPECT_EQ(anos[0].anoBase, ano);
    EXPECT_EQ(anos[0].descricao, QStringLiteral("NOVA LTDA"));
    EXPECT_EQ(t.pAnoBase->text(), QString::number(ano));
    // With a year present, including is closed again.
    EXPECT_FALSE(t.bbInclui->isEnabled());
}

// "Alterar" of the ready-to-print state switches it from what the label
// shows; a sector switched at another desk meanwhile keeps that desk's state,
// the conflict message is shown and the label reloads.
TEST_F(EscopoPCMSOTela, ProntoParaImpressaoSoAPartirDoMostrado)
{
    // Reads the stored state past the screen, so that label and database can be compared
    // separately.
    const auto guardado = [&] {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT PRONTO_IMPRESSAO FROM CLIENTE_SETOR WHERE CODIGO = :S"),
            { { QStringLiteral("S"), setor } })
            .toString();
    };
    TfrmEscopoPCMSO t(*dm);
    t.show();
    t.pcPCMSO->setCurrentIndex(1);
    ASSERT_EQ(t.lProntoImpressao->text(), QStringLiteral("Sim"));
    t.bbAlteraPronto->click();
    EXPECT_EQ(guardado(), QStringLiteral("N"));
    EXPECT_EQ(t.lProntoImpressao->text(), QStringLiteral("Não"));
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();

    // The stored state changes while the label still says "Não".
    Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE CLIENTE_SETOR SET PRONTO_IMPRESSAO = 'S' WHERE CODIGO = :S"),
        { { QStringLiteral("S"), setor } }); // another desk
    // The click starts from the "Não" on the label, which no longer matches the stored S, so it is
    // refused instead of being written.
    t.bbAlteraPronto->click();
    // No message came before, as checked above, so the conflict text has to be the first one.
    EXPECT_EQ(dialogos->textos().value(0), zk::ConflictError::texto());
    EXPECT_EQ(guardado(), QStringLiteral("S"));
    EXPECT_EQ(t.lProntoImpressao->text(), QStringLiteral("Sim"));
}

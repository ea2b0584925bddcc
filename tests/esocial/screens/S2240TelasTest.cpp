// The S-2240 screens offscreen: the responsibles' start date around the
// 30-day limit, the update sequences' save and deletion, and the list of
// employees an initial run left without an agent.

#include "esocial/screens/EsocialS2240Atualizacao.h"
#include "esocial/screens/MensagemAjustes.h"
#include "esocial/screens/RespRegAmb.h"
#include "esocial/screens/TelasESocial.h"
#include "esocial/screens/eSocialPainel.h"

#include "../CenarioESocial.h"
#include "core/RegistroServicos.h"
#include "core/ServicosEventos.h"
#include "core/screens/Alerta.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/Telas.h"
#include "esocial/EventosESocial.h"
#include "esocial/GeraS2240.h"
#include "esocial/RespRegAmb.h"
#include "esocial/Sequencias2240.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/PreparedReport.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/TempoDeEspera.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::value;

namespace {

// Runs the S-2240 screens and registered services against the test database and checks the outcome
// on two sides: the dialogs recorded in dialogos and the rows left in the tables. SetUp builds one
// scenario (client, employee, coordinator) whose keys stay in s, and the tests add the
// responsibles, agents or sequences they need on top of it. Dialog answers are queued before the
// click or call that raises the question, because the dialog is answered while that call runs.
// Tests that go through a named service call registraTelasESocial first, and TearDown empties the
// registries again.
class TelasS2240 : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since everything after it works through dm.
        TelaTest::SetUp();
        s = zktest::cenarioESocial(dm->dbTolvane());
        // The screens are built from *dm alone, so the client they work on is the one selected
        // here.
        dm->cliente().seleciona(s.cliente);
        // A PCMSO covering the whole of 2026 lets the start date check get past its "Não existe
        // formatação do PCMSO" refusal when it is asked about that year.
        zktest::insereLinha(dm->dbTolvane(), QStringLiteral("PCMSO"),
            { { QStringLiteral("ID_PCMSO"), nextId(dm->dbTolvane(), QStringLiteral("CODIGO_PCMSO")) },
                { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ANO_BASE"), 2026 },
                { QStringLiteral("DATA_INICIO"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)) },
                { QStringLiteral("DATA_FIM"), QDateTime(QDate(2026, 12, 31), QTime(0, 0)) } });
    }
    void TearDown() override
    {
        // These registrations are static and would outlive the test. The presenter in particular
        // may hold a lambda that captures a test's local variables by reference, so it is replaced
        // before anything else can call it.
        Geral::instalaApresentadorAlertaeSocial({});
        Servicos::remove();
        Telas::limpa();
        TelaTest::TearDown();
    }
    // The tests read and write through the same connection the screens get from dm, so they see
    // what a screen has just saved.
    zk::data::Connection& c() { return dm->dbTolvane(); }
    zktest::CenarioESocial s;
};

// Checks both sides of the limit through the screen: today + 30 days is the last date accepted
// without a question, today + 31 the first that asks. The dates are relative to the current day
// because the screen is given no reference date.
TEST_F(TelasS2240, StartDateThirtyDaysAheadPassesOneDayMoreAsks)
{
    // With no responsible on record the confirmation is refused, so one is inserted directly
    // before the screen opens.
    zktest::insereLinha(c(), QStringLiteral("PPRA_RESP_REG_AMB"),
        { { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_PPRA"), 1 },
            { QStringLiteral("ID_RESP"), s.coordenador } });
    for (int dias : { 30, 31 }) {
        // The checks below look at the first dialog by index, so those of the previous pass must
        // go.
        dialogos->mostrados.clear();
        TfrmRespRegAmb tela(*dm);
        tela.show();
        ASSERT_EQ(tela.dbgResponsaveis->rowCount(), 1);
        EXPECT_EQ(tela.dbgResponsaveis->item(0, 1)->text(), u"DRA. COORDENADORA");
        tela.edtDataIniCond->setDate(QDate::currentDate().addDays(dias));
        // Queued in both passes, although 30 days raises no "Cuidado" question. An answer left
        // over from that pass is also Sim, so it cannot change the result at 31.
        dialogos->respostas.enqueue(Dialogos::Botao::Sim);
        clica(tela, "bbConfirma");
        EXPECT_EQ(eSocial::dataInicioCondicoes(c()), QDate::currentDate().addDays(dias));
        ASSERT_FALSE(dialogos->mostrados.isEmpty());
        // The success message comes first even at 31 days, where the question follows it.
        EXPECT_EQ(dialogos->mostrados[0].texto, u"Configuração efetuada com sucesso.");
        const bool perguntou = std::any_of(dialogos->mostrados.cbegin(), dialogos->mostrados.cend(),
            [](const zktest::DialogoMostrado& d) { return d.pergunta && d.titulo == u"Cuidado"; });
        EXPECT_EQ(perguntou, dias == 31) << dias;
        // Answering Sim makes the screen hand over the date at 31 days just as it does at 30.
        EXPECT_EQ(tela.DataIni_Nocivo, QDate::currentDate().addDays(dias));
    }
}

// The check's refusals and question through the dialog service.
TEST_F(TelasS2240, TheCheckShowsItsRefusalsAndAsksBeyondThirtyDays)
{
    // The check takes today's date as a parameter, so a fixed day keeps the test independent of
    // the clock: 30 days ahead is 31/03/2026, 31 days ahead is 01/04/2026.
    const QDate hoje(2026, 3, 1);
    // Writes the date straight into the parameters, bypassing the screen. The UPDATE has no WHERE
    // and relies on the parameters row already being there.
    const auto inicio = [&](const QDate& d) {
        exec(c(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
            { { QStringLiteral("D"), eSocial::dataHora(d) } });
    };
    // The output structure is optional; the call with year 0 below leaves it out altogether.
    const auto checa = [&](eSocial::CondicoesNocivos* cond = nullptr) {
        return eSocial::ChecaRespRegAmb_DtIniCondicoes(c(), 2026, QDate(2021, 10, 13), hoje, cond);
    };
    EXPECT_FALSE(eSocial::ChecaRespRegAmb_DtIniCondicoes(c(), 0, QDate(2021, 10, 13), hoje));
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(dialogos->mostrados[0].titulo, u"Erro");
    EXPECT_EQ(dialogos->mostrados[0].texto, u"Não existe formatação do PCMSO");

    dialogos->mostrados.clear();
    inicio(hoje.addDays(30));
    eSocial::CondicoesNocivos cond;
    EXPECT_TRUE(checa(&cond));
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    EXPECT_EQ(cond.DataIni_Nocivo, hoje.addDays(30));
    EXPECT_EQ(cond.AnoBase_Nocivo, 2026);

    inicio(hoje.addDays(31));
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    // A fresh structure, because cond already holds the date from the accepted check. Only an
    // untouched one can show that a refused question fills in no date.
    eSocial::CondicoesNocivos recusada;
    EXPECT_FALSE(checa(&recusada));
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados[0].pergunta);
    EXPECT_EQ(dialogos->mostrados[0].titulo, u"Cuidado");
    EXPECT_EQ(dialogos->mostrados[0].texto,
        u"A data informada não pode ser superior a \"DataAtual+30 dias\"\r\rDeseja continuar mesmo assim ?");
    EXPECT_FALSE(recusada.DataIni_Nocivo.isValid());
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    // The same stored date passes once the answer is Sim, and cond moves from 31/03/2026 to
    // 01/04/2026.
    EXPECT_TRUE(checa(&cond));
    EXPECT_EQ(cond.DataIni_Nocivo, hoje.addDays(31));
}

// No PPRA_RESP_REG_AMB row is inserted here, which is the one precondition that differs from the
// 30-day test.
TEST_F(TelasS2240, ConfirmingWithoutResponsiblesIsRefused)
{
    TfrmRespRegAmb tela(*dm);
    tela.show();
    tela.edtDataIniCond->setDate(QDate::currentDate());
    clica(tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Os responsáveis pelos registros ambientais desse período\rnão foram "
                                                 "definidos. Utilize a tela seguinte para defini-los.")));
    // The stored date is still not today's, so the refusal comes before the date is written and
    // not merely before the success message.
    EXPECT_NE(eSocial::dataInicioCondicoes(c()), QDate::currentDate());
}

// Follows two sequences from creation to the deletion of the first. Both belong to the same
// employee, so anything deleted by employee instead of by sequence would show up in the second
// one's counts.
TEST_F(TelasS2240, ASequenceNeedsATickedEmployeeAndItsDeletionKeepsOtherSequencesEvents)
{
    TfrmEsocialS2240Atualizacao tela(*dm);
    tela.show();
    clica(tela, "bbInclui");
    ASSERT_TRUE(tela.editando());
    tela.mmDescricaoDetalhada->setPlainText(QStringLiteral("Troca de máquinas."));
    clica(tela, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Selecione pelo menos um empregado para a atualização.")));
    // A refused save keeps the screen in edit mode, so the employee can be ticked and the same
    // entry saved again.
    EXPECT_TRUE(tela.editando());
    ASSERT_EQ(tela.dbgEmpregados->rowCount(), 1);
    tela.dbgEmpregados->item(0, 0)->setCheckState(Qt::Checked);
    // Ticking column 0 also repaints the row; the colour is read from another column to show that
    // the highlight goes beyond the tick's own cell.
    EXPECT_EQ(tela.dbgEmpregados->item(0, 2)->background().color(), QColor(255, 255, 204));
    clica(tela, "bbGrava");
    EXPECT_FALSE(tela.editando());
    ASSERT_EQ(tela.dbgSequencias->rowCount(), 1);
    // Column 0 of the list holds the sequence's code, the value that links ticks (ID_CODIGO) and
    // events (SEQUENCIA_CODIGO) to it.
    const int primeira = tela.dbgSequencias->item(0, 0)->text().toInt();

    clica(tela, "bbInclui"); // the ticks shown stay
    tela.mmDescricaoDetalhada->setPlainText(QStringLiteral("Novo exaustor."));
    clica(tela, "bbGrava");
    ASSERT_EQ(tela.dbgSequencias->rowCount(), 2);
    const int segunda = tela.dbgSequencias->item(1, 0)->text().toInt();
    // The second save was made without touching the ticks, so the one row found here comes from
    // the tick carried over from the first sequence.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_CODIGO = :S"),
                  { { QStringLiteral("S"), segunda } })
                  .toInt(),
        1);

    // The two events share client, employee, description and status. Only SEQUENCIA_CODIGO tells
    // them apart, so the deletion has to select by it.
    for (int seq : { primeira, segunda })
        zktest::insereLinha(c(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), nextId(c(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")) },
                { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_EMPREGADO"), s.empregado },
                { QStringLiteral("SEQUENCIA_CODIGO"), seq },
                { QStringLiteral("SEQUENCIA_DESCRICAO"), eSocial::kAtualizacaoAmbiente },
                { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("REJEITADO") } });
    // Row 0 is the first sequence; the deletion acts on the current row and asks for confirmation,
    // hence the queued Sim.
    tela.dbgSequencias->setCurrentCell(0, 0);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(tela, "bbElimina");
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE SEQUENCIA_CODIGO = :S"),
                  { { QStringLiteral("S"), primeira } })
                  .toInt(),
        0);
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE SEQUENCIA_CODIGO = :S"),
                  { { QStringLiteral("S"), segunda } })
                  .toInt(),
        1);
    EXPECT_EQ(tela.dbgSequencias->rowCount(), 1);
}

// The ticks the screen shows are what its save replaces: an employee
// ticked for the sequence elsewhere since "Altera" refuses the save with
// the conflict message, and stays.
TEST_F(TelasS2240, AnotherDesksTickIsNotUndone)
{
    eSocial::Sequencia2240 q;
    q.data = QDate(2026, 4, 1);
    q.detalhada = QStringLiteral("Nova prensa no setor.");
    // The sequence starts with one ticked employee, and that is the state the screen loads when
    // "Altera" is clicked.
    const int id = eSocial::gravaSequencia(c(), s.cliente, q, { s.empregado });
    const int outro = zktest::makeEmployee(c(), s.cliente, { { "NOME", "OUTRO" } });
    TfrmEsocialS2240Atualizacao tela(*dm);
    tela.show();
    tela.dbgSequencias->setCurrentCell(0, 0);
    clica(tela, "bbAltera");
    ASSERT_TRUE(tela.editando());
    // The order matters: this second save happens after "Altera", so the screen still holds the
    // ticks from before it. The sequence is read again to carry its stored identity, and the last
    // argument passes its state as it is now, which lets this save through while the screen's own
    // is refused.
    q = eSocial::sequenciasAtualizacao(c(), s.cliente).value(0);
    eSocial::gravaSequencia(c(), s.cliente, q, { s.empregado, outro }, eSocial::carregaSequencia(c(), id));
    clica(tela, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")))
        << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(tela.editando());
    // Both employees remain: the screen's older list, with just s.empregado, did not replace the
    // newer one. The comparison is also sensitive to the order of the list.
    EXPECT_EQ(eSocial::empregadosDaSequencia(c(), id), (QList<int> { s.empregado, outro }));
}

// The scenario's employee has no agent in this test, so the initial run opens the adjustments
// window instead of passing straight through.
TEST_F(TelasS2240, TheInitialRunThroughTheRegistryListsEmployeesWithoutAgents)
{
    registraTelasESocial();
    QString motivoTitulo;
    // Stands in for the alert window: it keeps the title it was given and returns at once, so
    // showing the reasons does not wait for a user.
    Geral::instalaApresentadorAlertaeSocial([&](const QString& t, const QString&) {
        motivoTitulo = t;
        return false;
    });
    // The lookup names the service and spells out its signature; the result is checked before use
    // because an empty function cannot be called.
    const auto lanca = Servicos::servico<void(zk::data::Connection&, int, const QString&)>(
        QStringLiteral("Esocial.LancaEventosS2240"));
    ASSERT_TRUE(lanca);
    bool visto = false;
    // Installed before the run, since the window opens inside lanca. The handler checks it and
    // then rejects it, which lets the call return.
    quandoAbrir<TfrmMensagemAjustes>([&](TfrmMensagemAjustes& d) {
        visto = true;
        EXPECT_EQ(d.lTituloManut->text(), u"Empregados que não tiverem o Evento S-2240 gerado.");
        ASSERT_EQ(d.dbgEmpregados->rowCount(), 1);
        EXPECT_EQ(d.dbgEmpregados->item(0, 1)->text(), u"RITA DE CÁSSIA");
        EXPECT_EQ(d.dbgEmpregados->item(0, 3)->text(), u"PRODUÇÃO");
        d.mostraMotivos();
        EXPECT_FALSE(d.relatorio().pages.isEmpty());
        d.reject();
    });
    lanca(c(), s.cliente, eSocial::kInicial);
    // Without this flag the test would pass even if the window never opened, because the checks
    // inside the handler would simply not run.
    EXPECT_TRUE(visto);
    // The title was captured when mostraMotivos called the presenter installed above.
    EXPECT_EQ(motivoTitulo, u"Motivos");
    // Being listed for lack of agents does not stop the event: the table holds one after the run.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240")).toInt(), 1);
    EXPECT_TRUE(Servicos::registrado(QStringLiteral("Esocial.ChecaRespRegAmb_DtIniCondicoes")));
    EXPECT_TRUE(Servicos::registrado(QStringLiteral("Esocial.Gera_Evento_S2240")));
}

// With no employees there are no rows to lay out; building the report must still finish without
// throwing.
TEST_F(TelasS2240, AnEmptyAdjustmentsListPrintsAnEmptyReport)
{
    TfrmMensagemAjustes d(c());
    d.defineEmpregados({});
    EXPECT_NO_THROW(d.relatorio());
}

} // namespace

namespace {

// Reads back the conditions' start date of one event. A missing date comes out as an invalid
// QDate, which equals none of the dates the tests expect.
QDate inicioCondicoes(zk::data::Connection& c, int idEvento)
{
    return value(c, QStringLiteral("SELECT INIEXPRISCO_DTINICONDICAO FROM ES1_EVENTOS_S_2240 WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), idEvento } })
        .toDate();
}

} // namespace

// "Gerar S-2240" of the panel starts the conditions at the obligations date
// the panel shows (the date its validation checks), not at the employee's
// latest exam; the update events it then builds take that date too.
TEST_F(TelasS2240, ThePanelsRunStartsTheConditionsAtTheDateThePanelShows)
{
    registraTelasESocial();
    // The right is set before the panel is built. Inside the lambda, s is the session and hides
    // the fixture's scenario of the same name.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_eSocial = true; });
    // Gives the employee's sector and function an agent for 2026, so the run has a risk to report
    // for this employee.
    zktest::makeAgenteGrupo(
        c(), zktest::makeGrupo(c(), s.cliente, s.setor, s.funcao, 2026), QStringLiteral("09.01.001"));
    // The responsible and the confirmed start date are what the check before the run looks for.
    // 10/01/2022 is well apart from both the admission and the exam, so the date found in the
    // event shows which source was used.
    eSocial::incluiResponsavel(c(), s.cliente, s.coordenador, true);
    eSocial::confirmaCondicoes(c(), s.cliente, QDate(2022, 1, 10));
    // Admitted 06/01/2020; latest exam 10/03/2026 (the scenario's record).
    auto p = std::make_unique<TfrmeSocial>(*dm);
    p->show();
    // Lets the events pending after show() run before the panel's fields are read.
    QApplication::processEvents();
    EXPECT_EQ(p->edtDataInicioObrigacoes->text(), u"10/01/2022");
    dialogos->mostrados.clear();
    p->bbGeraEventoS2240->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Geração do evento S-2240 efetuada com sucesso !!!")))
        << dialogos->textos().join(u'|').toStdString();
    // Selecting by employee alone is enough here, as the run has built just the initial event; the
    // later query needs the sequence as well.
    const int inicial = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :E"),
        { { QStringLiteral("E"),
            s.empregado } }).toInt();
    ASSERT_GT(inicial, 0);
    EXPECT_EQ(inicioCondicoes(c(), inicial), QDate(2022, 1, 10));

    // The accepted initial event and an environment update of the employee:
    // the update's event starts at the same date.
    exec(c(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2240 SET MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', "
                       "MENSAGERIA_NR_RECIBO = '1.2.0000000000012345678' WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), inicial } });
    eSocial::Sequencia2240 seq;
    seq.data = QDate(2026, 6, 1);
    seq.descricao = eSocial::kAtualizacaoAmbiente;
    seq.detalhada = QStringLiteral("Troca da prensa.");
    const int idSeq = eSocial::gravaSequencia(c(), s.cliente, seq, { s.empregado });
    p->bbGeraEventoS2240->click();
    const int atualizacao = value(c(),
        QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :E AND SEQUENCIA_CODIGO = :S"),
        { { QStringLiteral("E"), s.empregado },
            { QStringLiteral("S"),
                idSeq } }).toInt();
    ASSERT_GT(atualizacao, 0);
    // The event keeps 10/01/2022 although the sequence itself is dated 01/06/2026.
    EXPECT_EQ(inicioCondicoes(c(), atualizacao), QDate(2022, 1, 10));
}

// An employee whose event cannot be written (another desk holds its row) is
// named with the cause, on screen and in the error log, instead of a
// success; the other employees' events are built.
TEST_F(TelasS2240, AnEmployeeWhoseEventFailedIsShownAndLoggedAndTheOthersAreBuilt)
{
    registraTelasESocial();
    zktest::makeAgenteGrupo(
        c(), zktest::makeGrupo(c(), s.cliente, s.setor, s.funcao, 2026), QStringLiteral("09.01.001"));
    // The second employee shares sector and function with the first, so the same group and agent
    // cover both.
    const int outro = zktest::makeEmployee(c(), s.cliente,
        { { "NOME", QStringLiteral("ZÉLIA MOTA") }, { "CPF", QStringLiteral("11144477735") },
            { "CATEGORIA_TRABALHADOR", QStringLiteral("101") }, { "CODIGO_SETOR", s.setor },
            { "CODIGO_FUNCAO", s.funcao }, { "DATA_ADMISSAO", QDateTime(QDate(2021, 3, 1), QTime(0, 0)) } });
    const auto lanca = Servicos::servico<void(zk::data::Connection&, int, const QString&)>(
        QStringLiteral("Esocial.LancaEventosS2240"));
    ASSERT_TRUE(lanca);
    // The first run creates both events. The second one then has existing rows to update, which is
    // what makes a lock on one of them matter.
    lanca(c(), s.cliente, eSocial::kInicial);
    // Gives 0 when the employee has no event, hence the checks for a value above 0.
    auto evento = [&](int empregado) {
        return value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :E"),
            { { QStringLiteral("E"), empregado } })
            .toInt();
    };
    const int preso = evento(outro);
    ASSERT_GT(preso, 0);
    ASSERT_GT(evento(s.empregado), 0);

    const zktest::TempoDeEspera espera(0); // a write on a held row gives up at once
    const auto mesa = outraMesa();
    // The update below stays uncommitted during the second run, so the other connection holds that
    // one row until the rollback.
    zk::data::Transaction t(*mesa);
    exec(*mesa, QStringLiteral("UPDATE ES1_EVENTOS_S_2240 SET SELECAO = 1 WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), preso } });
    // A changed registration number gives the run something new to write for the employee whose
    // row is free; the last check looks for it in that event.
    exec(c(), QStringLiteral("UPDATE EMPREGADO SET MATRICULA_NO_EMPREGADOR = 'NOVA' WHERE CODIGO = :E"),
        { { QStringLiteral("E"), s.empregado } });
    // Starting without a log ensures that what is read later was written by this run.
    QFile::remove(Geral::ArquivoErros());
    dialogos->mostrados.clear();
    lanca(c(), s.cliente, eSocial::kInicial);
    // The lock is needed only while the run is under way; it is released before the results are
    // read.
    t.rollback();

    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("Geração do evento S-2240 efetuada com sucesso !!!")))
        << dialogos->textos().join(u'|').toStdString();
    const auto falha = std::find_if(dialogos->mostrados.cbegin(), dialogos->mostrados.cend(),
        [](const auto& m) { return m.texto.startsWith(QStringLiteral("Geração do evento S-2240 gerou erro")); });
    ASSERT_NE(falha, dialogos->mostrados.cend()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(falha->titulo, u"Erro");
    // The message names the employee as "code - name: " followed by the cause, and must not
    // mention the one whose event was built.
    EXPECT_TRUE(falha->texto.contains(QStringLiteral("%1 - ZÉLIA MOTA: ").arg(outro))) << falha->texto.toStdString();
    EXPECT_FALSE(falha->texto.contains(QStringLiteral("RITA DE CÁSSIA")));
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray registrado = log.readAll();
    // The search stops at the Z, so it does not depend on how the log encodes the accented letter
    // after it.
    EXPECT_TRUE(registrado.contains(QStringLiteral("%1 - Z").arg(outro).toLatin1()));
    EXPECT_TRUE(registrado.contains("update conflicts with concurrent update")) << registrado.toStdString();
    // The other employee's event was refreshed.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT IDEVINCULO_MATRICULA FROM ES1_EVENTOS_S_2240 WHERE ID_EVENTO = :I"),
                  { { QStringLiteral("I"), evento(s.empregado) } })
                  .toString()
                  .trimmed(),
        u"NOVA");
}

// The record save's builders through the registry: a build the database
// refuses (a trigger's exception, a row another desk holds) returns false
// and its cause lands in the error log.
TEST_F(TelasS2240, AFailedBuildOfTheRecordSaveLogsItsCause)
{
    registraTelasESocial();
    const auto s2220 = Servicos::servico<ServicosEventos::GeraEventoS2220>(ServicosEventos::kGeraEventoS2220);
    const auto s2240 = Servicos::servico<ServicosEventos::GeraEventoS2240>(ServicosEventos::kGeraEventoS2240);
    ASSERT_TRUE(s2220);
    ASSERT_TRUE(s2240);
    // Puts both builders behind one call, so the loop treats them alike. Each returns false for a
    // failed build instead of throwing.
    const auto gera = [&](bool evento2220) {
        return evento2220 ? s2220(c(), s.cliente, s.empregado, s.ficha)
                          : s2240(c(), s.cliente, s.empregado, eSocial::kMudancaRiscos, 0, 0, QDate(2026, 3, 10));
    };
    // One combination of builder and obstacle, with the two texts the log must contain: the unit
    // that failed and the cause.
    struct Caso {
        bool evento2220;
        bool trava; // another desk holds the event row; else a trigger refuses it
        const char* unidade;
        QString causa; // in the log
    };
    // Taken from DbError itself, so the expected cause follows the wording the data layer uses for
    // a lock timeout.
    const QString presa = zk::DbError::text(zk::DbError::Kind::LockTimeout);
    const Caso casos[] = {
        { true, false, "GeraS2220", QStringLiteral("falha de teste") },
        { true, true, "GeraS2220", presa },
        { false, false, "GeraS2240", QStringLiteral("falha de teste") },
        { false, true, "GeraS2240", presa },
    };
    // Created once, ahead of the loop, because the trigger in the refused cases refers to it by
    // name.
    exec(c(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.unidade) + (k.trava ? " held" : " trigger"));
        const QString tabela
            = k.evento2220 ? QStringLiteral("ES1_EVENTOS_S_2220") : QStringLiteral("ES1_EVENTOS_S_2240");
        // Filled only in the held cases. The declaration order matters at the end of a pass:
        // destruction runs backwards, so the transaction goes before the connection it belongs to.
        std::unique_ptr<zk::data::Connection> mesa;
        std::optional<zk::data::Transaction> t;
        std::optional<zktest::TempoDeEspera> espera;
        if (k.trava) {
            // An unhindered build comes first to make sure there is an event row to hold; the
            // no-wait setting and the lock follow it.
            ASSERT_TRUE(gera(k.evento2220));
            espera.emplace(0); // a write on a held row gives up at once
            mesa = outraMesa();
            t.emplace(*mesa);
            // Assigning the column to itself changes no data but still locks the rows while the
            // transaction is open.
            exec(*mesa, QStringLiteral("UPDATE %1 SET ID_CLIENTE = ID_CLIENTE").arg(tabela));
        } else
            exec(c(),
                QStringLiteral("CREATE OR ALTER TRIGGER T_FALHA FOR %1 ACTIVE BEFORE INSERT OR UPDATE AS BEGIN "
                               "EXCEPTION E_TESTE; END")
                    .arg(tabela));
        QFile::remove(Geral::ArquivoErros());
        EXPECT_FALSE(gera(k.evento2220));
        // The obstacle is removed before the next pass: a remaining trigger or lock would make the
        // following case fail for the wrong reason.
        if (t)
            t->rollback();
        else
            exec(c(), QStringLiteral("DROP TRIGGER T_FALHA"));
        QFile log(Geral::ArquivoErros());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(log.readAll()); // the log is written in UTF-8
        EXPECT_TRUE(texto.contains(QLatin1String(k.unidade))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(k.causa)) << texto.toStdString();
        // A failed build must also close its own transaction, since the record save goes on using
        // the same connection.
        EXPECT_FALSE(c().inTransaction());
    }
}

// Contrasts with the failure of a single employee: here nothing can be built, so the dialog
// carries the general error text without naming anyone, and the cause is looked for in the log.
TEST_F(TelasS2240, ARunThatFailsAsAWholeIsShownAndItsCauseLogged)
{
    registraTelasESocial();
    const auto lanca = Servicos::servico<void(zk::data::Connection&, int, const QString&)>(
        QStringLiteral("Esocial.LancaEventosS2240"));
    ASSERT_TRUE(lanca);
    QFile::remove(Geral::ArquivoErros());
    lanca(c(), 987654, eSocial::kInicial); // no such client
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Geração do evento S-2240 gerou erro !!!")))
        << dialogos->textos().join(u'|').toStdString();
    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("Geração do evento S-2240 efetuada com sucesso !!!")));
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The expected text is plain ASCII, so decoding the log as Latin-1 finds it just as UTF-8
    // would.
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(QStringLiteral("Cliente inexistente.")));
}

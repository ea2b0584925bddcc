// The eSocial event panel offscreen: the right at opening, the main
// window's client given back at close, a selection group unticking the
// other boxes, the date checks, the production conversion's question and
// the S-2220 generation's old-date question (never asked by the
// record-closing button), the date basis of each event tab and the screens
// the panel opens.

#include "esocial/screens/eSocialPainel.h"

#include "../CenarioESocial.h"
#include "TelaESocial.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/Telas.h"
#include "esocial/PainelESocial.h"
#include "esocial/ServicosESocial.h"
#include "esocial/screens/Certificado.h"
#include "esocial/screens/EsocialS2240Atualizacao.h"
#include "esocial/screens/RespRegAmb.h"
#include "esocial/screens/TelasESocial.h"
#include "pcmso/AnosBaseFixture.h"
#include "pcmso/screens/EscopoPCMSO.h"
#include "pcmso/screens/PaginaNocivosGrupo.h"
#include "pcmso/screens/TelasPcmso.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Adds three helpers to TelaESocial: one to create an event, one to read its tick from the
// database, and one to open the panel without choosing an event tab.
class PainelTela : public zktest::esocial::TelaESocial {
protected:
    // Rows start unticked through the final 0. A test that wants a ticked row passes SELECAO among
    // `campos`, as the production conversion does.
    int evento(Evento e, QVariantMap campos = {}) { return eventoPainel(e, std::move(campos), 0); }
    // Reads the tick from the event's table rather than from the panel's rows, so it shows what
    // was really stored. Table and key names go into the text of the statement because names
    // cannot be bound; the id is bound.
    int selecao(Evento e, int id)
    {
        return value(c(),
            QStringLiteral("SELECT SELECAO FROM %1 WHERE %2 = :I")
                .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("I"), id } })
            .toInt();
    }
    // Events are processed after show(), so that work queued by the opening is done before a test
    // looks at the panel.
    std::unique_ptr<TfrmeSocial> abre()
    {
        auto p = std::make_unique<TfrmeSocial>(*dm);
        p->show();
        QApplication::processEvents();
        return p;
    }
};

TEST_F(PainelTela, OpensOnlyWithTheESocialRight)
{
    registraTelasESocial();
    const int ev = evento(Evento::S2220,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QStringLiteral("AUTORIZADO") },
            { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.1") } });
    {
        // The lambda's `s` is the session and hides the fixture's `s`, the scenario. The inner
        // block also ends this dialog guard before the second half creates its own.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_eSocial = false; });
        zktest::DialogosGuard d;
        Telas::Pedido pedido { *dm };
        // The right is checked twice, by the opener's guard before a panel exists and by inicia()
        // in a panel built directly. Each check gives its own message, hence the two equal texts
        // below.
        EXPECT_FALSE(Telas::abridor(QStringLiteral("TfrmeSocial")).guarda(pedido));
        TfrmeSocial p(*dm);
        EXPECT_FALSE(p.inicia());
        EXPECT_EQ(d->textos(), (QStringList { QStringLiteral("Acesso negado"), QStringLiteral("Acesso negado") }));
        // A refused opening must leave the event as it was, so VALIDADO is still blank; trimmed()
        // makes a column padded with blanks compare equal to an empty one.
        EXPECT_EQ(
            value(c(), QStringLiteral("SELECT VALIDADO FROM ES1_EVENTOS_S_2220")).toString().trimmed(), QString());
    }
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_eSocial = true; });
    zktest::DialogosGuard d;
    auto p = abre();
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
    ASSERT_EQ(p->linhas(Evento::S2220).size(), 1u);
    EXPECT_EQ(p->linhas(Evento::S2220)[0].value(QStringLiteral("ID_EVENTO")).toInt(), ev);
    // Authorised and with a receipt number, the event is listed as processed once the panel has
    // opened.
    EXPECT_EQ(
        p->linhas(Evento::S2220)[0].value(QStringLiteral("PROCESSADO")).toString().trimmed(), QStringLiteral("S"));
    // pceSocial is a different tab widget from pcEventos, which holds the event tabs; the panel
    // opens on its page 1.
    EXPECT_EQ(p->pceSocial->currentIndex(), 1);
}

// An empty list says, where its rows would be, why it is empty: first the
// client's eSocial problems (the scenario's client has no eSocial group),
// then where the events come from; a list with rows says nothing.
TEST_F(PainelTela, AnEmptyListSaysWhyWhereItsRowsWouldBe)
{
    auto p = abre();
    // The pointer is kept through the whole test: the same label is updated in place when the
    // client or the rows change.
    QLabel* motivo = p->motivoVazio(Evento::S2220);
    ASSERT_TRUE(motivo);
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false just
    // because the label's tab is not in view.
    EXPECT_FALSE(motivo->isHidden());
    EXPECT_TRUE(motivo->text().contains(QStringLiteral(" - Grupo do eSocial não informado.")))
        << motivo->text().toStdString();
    EXPECT_TRUE(motivo->text().contains(QStringLiteral("Cadastro de Clientes, aba eSocial")));
    // Another event's list has its own label and gives the same client problem.
    EXPECT_TRUE(p->motivoVazio(Evento::S2210)->text().contains(QStringLiteral("Grupo do eSocial não informado.")));

    // Filling in the group removes the first reason. After Proc_SelCliente() the list is still
    // empty, so the label stays and now points to the occupational medical record as the source of
    // the events.
    exec(c(), QStringLiteral("UPDATE CLIENTE SET GRUPO_ESOCIAL = 2 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    p->Proc_SelCliente();
    EXPECT_FALSE(motivo->isHidden());
    EXPECT_TRUE(motivo->text().contains(QStringLiteral("ficha médica ocupacional"))) << motivo->text().toStdString();

    // The row is written behind the panel's back; AtualizaRegistros() loads it, and with one row
    // in the list the label goes away.
    evento(Evento::S2220);
    p->AtualizaRegistros();
    EXPECT_TRUE(motivo->isHidden());
}

TEST_F(PainelTela, ClosingGivesTheMainWindowItsClientBack)
{
    const int outro = zktest::makeClient(c(), { { "RAZAO_SOCIAL", QStringLiteral("OUTRA EMPRESA") } });
    // There is no WHERE clause: the scenario's client and the new one both have to qualify for the
    // client page.
    exec(c(), QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ATIVO = 'S'"));
    zktest::DialogosGuard d;
    auto p = abre();
    int linha = -1;
    auto* m = p->dbgClientes->model();
    // The row is looked up by the id in column 0, so the test does not depend on how the clients
    // are sorted.
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toInt() == outro)
            linha = i;
    ASSERT_GE(linha, 0);
    // The signal is emitted directly, which spares the test from working out where the row lies on
    // screen. The panel then changes the client held by `dm`, which the main window shares.
    emit p->dbgClientes->doubleClicked(m->index(linha, 0));
    EXPECT_EQ(dm->cliente().id(), outro);
    // Closing must put back the client that was current at opening, with its data: the name is
    // checked as well as the id.
    p->accept();
    EXPECT_EQ(dm->cliente().id(), s.cliente);
    EXPECT_EQ(dm->cliente().razaoSocial(), QStringLiteral("INDÚSTRIA DE TESTE LTDA"));
}

TEST_F(PainelTela, ClientPageFindsByPartOfTheNameWithoutAccents)
{
    // Runs before the second client exists, so the trade name stays with the scenario's client
    // alone. The flags are set again further down to cover the new client.
    exec(
        c(), QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ATIVO = 'S', FANTASIA = 'TESTE FABRIL'"));
    zktest::makeClient(c(), { { "RAZAO_SOCIAL", QStringLiteral("COMÉRCIO ALFA") } });
    exec(c(), QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ATIVO = 'S'"));
    zktest::DialogosGuard d;
    auto p = abre();
    auto* m = p->dbgClientes->model();
    EXPECT_EQ(m->rowCount(), 2);
    // The field turns what is typed into capitals. "USTRIA DE" is found in the middle of
    // "INDÚSTRIA DE TESTE LTDA", with U matching Ú, so the rows drop from 2 to 1.
    digita(*p, "edtProcura", QStringLiteral("ustria de"));
    EXPECT_EQ(p->edtProcura->text(), QStringLiteral("USTRIA DE"));
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data().toInt(), s.cliente);
    digita(*p, "edtProcura", QStringLiteral("industria"));
    EXPECT_EQ(m->rowCount(), 1);
    // The combo counts from 0, so index 3 is the entry numbered 4. The choice also changes the
    // grid: column 1 then shows the field searched.
    p->cbProcura->setCurrentIndex(3); // "4 - Fantasia"
    digita(*p, "edtProcura", QStringLiteral("fabril"));
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fantasia"));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("TESTE FABRIL"));
    EXPECT_TRUE(d->textos().isEmpty());
}

TEST_F(PainelTela, AGroupUnticksTheOtherBoxesAndTouchesOnlyItsRows)
{
    // The two rows differ in VALIDADO alone, so the "Validados" group must tick the first and
    // leave the second.
    const int val = evento(Evento::S2220, { { QStringLiteral("VALIDADO"), QStringLiteral("S") } });
    const int outro = evento(Evento::S2220, { { QStringLiteral("VALIDADO"), QStringLiteral("N") } });
    zktest::DialogosGuard d;
    auto p = abre();
    // setChecked() does not emit clicked(), while click() does. The boxes at 0 and 4 are merely
    // marked beforehand, and the click on 2 acts as the operator's.
    p->gruposSelecao[0]->setChecked(true);
    p->gruposSelecao[4]->setChecked(true);
    p->gruposSelecao[2]->click(); // "Validados"
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(p->gruposSelecao[std::size_t(i)]->isChecked(), i == 2) << i;
    EXPECT_EQ(selecao(Evento::S2220, val), 1);
    EXPECT_EQ(selecao(Evento::S2220, outro), 0);
    // The list shows the tick at once.
    EXPECT_EQ(p->linhas(Evento::S2220)[0].value(QStringLiteral("SELECAO")).toInt(), 1);
    // A click on "Sel" toggles the row and keeps it current.
    auto* g = p->grade(Evento::S2220);
    // Row 1 is `outro`, inserted second and still unticked, so the click on column 0 takes its
    // SELECAO from 0 to 1.
    p->cliqueGrade(Evento::S2220, g->model()->index(1, 0));
    EXPECT_EQ(selecao(Evento::S2220, outro), 1);
    EXPECT_EQ(g->currentIndex().row(), 1);
}

TEST_F(PainelTela, DateFieldsRefuseInvalidAndReversedDates)
{
    zktest::DialogosGuard d;
    auto p = abre();
    // A null message marks dates that are accepted. 31/02 is refused with no final date to compare
    // it with, 10/05 to 01/05 is reversed, and 01/05 to 10/05 passes.
    const struct {
        const char* inicial;
        const char* final;
        const char* mensagem;
    } casos[] = {
        { "31/02/2026", "", "Data Inválida." },
        { "10/05/2026", "01/05/2026", "Data Inicial maior que a Data Final." },
        { "01/05/2026", "10/05/2026", nullptr },
    };
    for (const auto& caso : casos) {
        d->mostrados.clear();
        p->edtDataInicial->setText(QString::fromLatin1(caso.inicial));
        p->edtDatafinal->setText(QString::fromLatin1(caso.final));
        // The result and the message must agree: true with nothing shown, false with exactly the
        // one text.
        EXPECT_EQ(p->confereData(p->edtDataInicial, true), caso.mensagem == nullptr) << caso.inicial;
        EXPECT_EQ(d->textos(), caso.mensagem ? QStringList { QString::fromUtf8(caso.mensagem) } : QStringList())
            << caso.inicial;
    }
}

TEST_F(PainelTela, ProductionConversionAsksNamingTheTickedEvents)
{
    // Three events start in environment 2 and two of them are ticked. The question must speak of
    // 2, and only those two may move to 1.
    const QString amb = QStringLiteral("IDEEVENTO_TPAMB");
    const int a = evento(Evento::S2220, { { amb, QStringLiteral("2") }, { QStringLiteral("SELECAO"), 1 } });
    const int b = evento(Evento::S2220, { { amb, QStringLiteral("2") }, { QStringLiteral("SELECAO"), 1 } });
    const int livre = evento(Evento::S2220, { { amb, QStringLiteral("2") } });
    // Reads the environment from the table, so the checks see the stored value and not the panel's
    // copy.
    auto tpamb = [&](int id) {
        return value(c(), QStringLiteral("SELECT IDEEVENTO_TPAMB FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"),
            { { QStringLiteral("I"), id } })
            .toString();
    };
    zktest::DialogosGuard d;
    auto p = abre();
    // No comes first: the question is shown but the events stay in environment 2. The second call,
    // answered Yes, converts them.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    p->pmConverterAmbienteProducaoClick();
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(d->mostrados[0].pergunta);
    EXPECT_TRUE(d->mostrados[0].texto.contains(QStringLiteral("2 evento(s)")));
    EXPECT_EQ(tpamb(a), QStringLiteral("2"));
    d->respostas.enqueue(Dialogos::Botao::Sim);
    p->pmConverterAmbienteProducaoClick();
    EXPECT_EQ(tpamb(a), QStringLiteral("1"));
    EXPECT_EQ(tpamb(b), QStringLiteral("1"));
    EXPECT_EQ(tpamb(livre), QStringLiteral("2"));
    // Without the right nothing is asked and nothing changes.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET IDEEVENTO_TPAMB = '2'"));
    // The rows were just set back to 2, so a conversion that went ahead without the right would
    // show as 1.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.Verif_eSocial = false; });
    d->mostrados.clear();
    p->pmConverterAmbienteProducaoClick();
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Acesso negado") });
    EXPECT_EQ(tpamb(a), QStringLiteral("2"));
}

TEST_F(PainelTela, ConfigurationPageStoresTheCertificateAndShowsTheEnvironment)
{
    zktest::DialogosGuard d;
    // Set before the panel is built, because the panel takes its environment from `dm` when it
    // opens.
    dm->Tipo_Ambiente_eSocial = 2;
    auto p = abre();
    EXPECT_EQ(p->eSocial.ambiente, 2);
    EXPECT_TRUE(p->lAmbienteTipo->text().contains(QStringLiteral("Produção Restrita (Ambiente de Testes)")));
    EXPECT_EQ(p->edtCnpjEmpregador->text(), QStringLiteral("12.ABC.345/01DE-35"));
    // A later change in `dm` reaches the open panel through MostraAmbiente(), which refreshes the
    // panel's own value, the text and the colour together.
    dm->Tipo_Ambiente_eSocial = 1;
    p->MostraAmbiente();
    EXPECT_EQ(p->eSocial.ambiente, 1);
    EXPECT_TRUE(p->lAmbienteTipo->text().contains(QStringLiteral("Produção (Dados Oficiais)")));
    EXPECT_EQ(p->lAmbienteTipo->palette().color(QPalette::Window), QColor(0, 128, 0));

    p->bbGravaConfigESocialClick();
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(d->mostrados[0].texto, QStringLiteral("Configuração efetuada com sucesso."));
    // The configuration is stored under the fixed key 1, and exactly one such row must be there
    // after saving.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM ESOCIAL_CONFIGURACAO WHERE ID_CODIGO = 1")).toInt(), 1);
}

TEST_F(PainelTela, GenerateButtonsBuildTheClientsEventsAndRebuildTheLists)
{
    QStringList tipos;
    // The S-2240 launch is a service registered under a name. This one builds nothing: it checks
    // the client and records the type it is asked for.
    Servicos::registra<void(zk::data::Connection&, int, const QString&, const QDate&)>(
        eSocial::kServicoLancaEventosS2240Painel,
        [&](zk::data::Connection&, int cliente, const QString& tipo, const QDate&) {
            EXPECT_EQ(cliente, s.cliente);
            tipos << tipo;
        });
    zktest::DialogosGuard d;
    auto p = abre();
    EXPECT_TRUE(p->linhas(Evento::S2220).empty());
    // Generating asks before it starts; without the queued Yes there would be no answer for the
    // question.
    d->respostas.enqueue(Dialogos::Botao::Sim);
    p->bbGeraEventoS2220Click();
    EXPECT_TRUE(d->mostrou(QStringLiteral("Evento S-2220 gerado com sucesso.")));
    // S-2220 goes through the real build: the list was empty and now holds one event, made from
    // the scenario's medical record.
    ASSERT_EQ(p->linhas(Evento::S2220).size(), 1u);
    EXPECT_EQ(p->linhas(Evento::S2220)[0].value(QStringLiteral("ID_FICHA_MEDICA")).toInt(), s.ficha);
    // Generating brings the tab of the event type to the front, 0 for S-2220 and 1 for S-2240, and
    // leaves the pages enabled again.
    EXPECT_EQ(p->pcEventos->currentIndex(), 0);
    EXPECT_TRUE(p->pceSocial->isEnabled());

    p->bbGeraEventoS2240Click();
    // The S-2240 button asks for the type INICIAL, and asks once.
    EXPECT_EQ(tipos, QStringList { QStringLiteral("INICIAL") });
    EXPECT_EQ(p->pcEventos->currentIndex(), 1);
}

TEST_F(PainelTela, AFailedS2220BuildIsShownAndItsCauseLogged)
{
    // The failure comes from the database itself: the trigger rejects any insert into the exams
    // table, so the build breaks when it stores an event's exams.
    exec(c(), QStringLiteral("CREATE EXCEPTION E_TESTE 'falha de teste'"));
    exec(c(),
        QStringLiteral(
            "CREATE TRIGGER T_FALHA FOR ES1_EVENTOS_S_2220_EXAMES BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END"));
    zktest::DialogosGuard d;
    auto p = abre();
    // The old log is removed after the panel has opened and before the build, so the text found
    // below was written by this run.
    QFile::remove(Geral::ArquivoErros());
    d->respostas.enqueue(Dialogos::Botao::Sim);
    p->bbGeraEventoS2220Click();
    // The confirmation question is recorded too, so the error is searched for among the messages
    // instead of being expected at a fixed place.
    const auto erro = std::find_if(d->mostrados.cbegin(), d->mostrados.cend(),
        [](const auto& m) { return m.texto == u"Ocorreram erros ao gerar o evento S-2220."; });
    ASSERT_NE(erro, d->mostrados.cend()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(erro->titulo, u"Erro");
    EXPECT_FALSE(d->mostrou(QStringLiteral("Evento S-2220 gerado com sucesso.")));
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(log.readAll()); // the log is written in Latin-1
    EXPECT_TRUE(texto.contains(QStringLiteral("falha de teste"))) << texto.toStdString();
    // The log names the medical record as well as the database's message, so the failing record
    // can be found.
    EXPECT_TRUE(texto.contains(QStringLiteral("Ficha %1").arg(s.ficha))) << texto.toStdString();
    // An event whose exams could not be stored must not be listed, and the pages must be usable
    // again although the build failed.
    EXPECT_TRUE(p->linhas(Evento::S2220).empty());
    EXPECT_TRUE(p->pceSocial->isEnabled());
}

TEST_F(PainelTela, GenerationAsksForAnOldStartDateButNotFromTheRecordClosing)
{
    zktest::DialogosGuard d;
    auto p = abre();
    // Counts just the questions on the old start date, known by how their text begins, because
    // other messages may be shown during the same call.
    auto perguntas = [&] {
        int n = 0;
        for (const auto& m : d->mostrados)
            n += m.pergunta && m.texto.startsWith(QStringLiteral("A data a processar do evento S-2220"));
        return n;
    };
    const struct {
        QDate inicio;
        bool pergunta;
    } casos[] = {
        { QDate(), true }, // empty: from 10/01/2022
        { QDate::currentDate().addMonths(-3).addDays(-1), true },
        { QDate::currentDate().addDays(-10), false },
    };
    for (const auto& caso : casos) {
        d->mostrados.clear();
        // With No the generation is given up, so the case is about the question and not about
        // building events.
        d->respostas.enqueue(Dialogos::Botao::Nao);
        p->edtDataS2220->setText(
            caso.inicio.isValid() ? caso.inicio.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        p->bbGeraEventoS2220Click();
        EXPECT_EQ(perguntas(), caso.pergunta ? 1 : 0) << caso.inicio.toString().toStdString();
        if (!caso.inicio.isValid()) {
            // The date assumed for an empty field is also written into it, so the operator sees
            // where the generation would start.
            EXPECT_EQ(p->edtDataS2220->text(), QStringLiteral("10/01/2022"));
        }
    }
    EXPECT_TRUE(p->pceSocial->isEnabled());

    // The record-closing button, whatever the start date.
    int baixas = 0;
    // The closing service is replaced by a counter, which shows whether the button got as far as
    // calling it.
    Servicos::registra<void(zk::data::Connection&, int, const QDate&, const QDate&)>(
        eSocial::kServicoBaixaAutomaticaFichas,
        [&](zk::data::Connection&, int, const QDate&, const QDate&) { ++baixas; });
    d->mostrados.clear();
    // The start date is put back to one that makes the S-2220 button ask, so the absence of the
    // question below is due to the closing button. The empty initial date stops this first click
    // before the service is called.
    p->edtDataS2220->setText(QStringLiteral("10/01/2022"));
    p->edtDataInicial->setText(QString());
    p->bbBaixaFichasClick();
    EXPECT_EQ(baixas, 0);
    EXPECT_TRUE(d->mostrou(QStringLiteral(
        "As datas inicial e final devem ser preenchidas \npara que seja definido o período de baixa das fichas.")));
    d->mostrados.clear();
    // With both dates given the service runs once and no old-date question comes, although
    // edtDataS2220 still says 10/01/2022.
    p->edtDataInicial->setText(QStringLiteral("01/01/2026"));
    p->edtDatafinal->setText(QStringLiteral("31/12/2026"));
    p->bbBaixaFichasClick();
    EXPECT_EQ(baixas, 1);
    EXPECT_EQ(perguntas(), 0);
    EXPECT_TRUE(d->mostrou(QStringLiteral("Baixa automática efetuada com sucesso.")));
    // The closing asks nothing about the start date, yet it must leave this flag true for the
    // generations that follow.
    EXPECT_TRUE(p->ConfirmarGeracaoS2220);
}

// The event lists share the window's width: a unit of a thirtieth of the
// page, the name and the event id five units wide, and the same rule again
// at each activation, so a resized window is laid out afresh. A narrow
// window keeps the columns' own widths: no title is cut.
TEST_F(PainelTela, EventColumnsFollowThePageWidthAtEachActivation)
{
    zktest::DialogosGuard d;
    auto p = abre();
    // Widths of columns 0 to 10 in units; they add up to 23 of the page's 30. The fives are at
    // columns 3 and 10.
    const int unidades[] = { 1, 1, 2, 5, 3, 1, 1, 1, 1, 2, 5 };
    // With `exata` the widths must equal the rule. Without it they must reach both the rule and
    // the width the header needs for its title.
    const auto confere = [&](const char* quando, bool exata) {
        // Integer division drops the remainder: a page 3270 wide gives a unit of 109 and five-unit
        // columns of 545. The page in view sets the unit for all four grids, also those on tabs
        // not shown.
        const int w = p->pcEventos->currentWidget()->width() / 30;
        ASSERT_GT(w, 0);
        for (const char* nome :
            { "dbg_qdES1_Eventos_S2220", "dbg_qdES1_Eventos_S2240", "dbgS2210", "dbg_qdES1_Eventos_S2221" }) {
            auto* g = p->findChild<QTableView*>(QString::fromLatin1(nome));
            ASSERT_NE(g, nullptr) << nome;
            // The S-2220 grid is checked on 12 columns and the other three on 11; the extra column
            // has no entry in `unidades` and is given its one unit below.
            const bool tipo = QByteArray(nome).endsWith("2220"); // its column 11 takes one unit
            for (int col = 0; col < (tipo ? 12 : 11); ++col) {
                const int regra = (col < 11 ? unidades[col] : 1) * w;
                if (exata) {
                    EXPECT_EQ(g->columnWidth(col), regra) << quando << ' ' << nome << " col " << col;
                } else {
                    EXPECT_GE(g->columnWidth(col), regra) << quando << ' ' << nome << " col " << col;
                    // In a narrow window the rule alone would cut titles, so the header's own size
                    // hint is the lower limit.
                    EXPECT_GE(g->columnWidth(col), g->horizontalHeader()->sectionSizeHint(col))
                        << quando << ' ' << nome << " col " << col;
                }
            }
        }
    };
    // Another window takes the focus; the panel, resized meanwhile, comes back.
    QWidget outra;
    outra.show();
    // The order matters: the panel loses the focus, is resized while inactive, gets the resize
    // through processEvents(), and is then activated. Activation arrives from the window system
    // later than the call, hence the waits.
    const auto volta = [&](int largura) {
        outra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
        p->resize(largura, 760);
        QApplication::processEvents();
        p->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    };
    // At 1200 a unit is at most 40 pixels, too little for some titles; at 3300 and 3700 the rule
    // can hold exactly. The second wide size shows that the widths are worked out again and not
    // kept from the first.
    volta(1200);
    confere("narrow", false);
    volta(3300);
    confere("wide", true);
    volta(3700);
    confere("wider", true);
}

// without formatting stops it with the scope's message.
TEST_F(PainelTela, AcessarS2240OpensTheScopeOnTheHarmfulAgents)
{
    // The button reaches the scope through the registered openers, so they have to be in place
    // before the click.
    registraTelasEscopo();
    const int ano = QDate::currentDate().year();
    // The first click needs a complete base year: its first and last day, and a group with a
    // sector and a function.
    escopoteste::anoBase(c(), s.cliente, ano, escopoteste::dia(ano, 1, 1), escopoteste::dia(ano, 12, 31));
    escopoteste::grupo(c(), s.cliente, s.setor, ano, QStringLiteral("GRUPO SOLDA"), { s.funcao });
    zktest::DialogosGuard d;
    auto p = abre();
    d->mostrados.clear();
    bool abriu = false;
    quandoAbrir<TfrmEscopoPCMSO>([&](TfrmEscopoPCMSO& t) {
        abriu = true;
        EXPECT_EQ(t.pcPCMSO->currentIndex(), 1);
        EXPECT_EQ(t.pcEscopo->tabText(t.pcEscopo->currentIndex()),
            QStringLiteral("S-2240 - Cond. Amb. Trab. - Agentes Nocivos"));
        auto* nocivos = qobject_cast<PaginaNocivosGrupo*>(t.pcEscopo->currentWidget());
        EXPECT_NE(nocivos, nullptr);
        // An ASSERT would leave the lambda here and skip the reject() below, keeping the scope
        // open; the plain test lets the check fail and the window still close.
        if (nocivos) {
            EXPECT_EQ(nocivos->pcRiscosNocivo->currentIndex(), 0);
        }
        t.reject();
    });
    p->bbAcessarS2240->click();
    EXPECT_TRUE(abriu);
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();

    // A newer base year without its formatting.
    zktest::insereLinha(c(), QStringLiteral("PCMSO"),
        { { QStringLiteral("ID_PCMSO"), 9901 }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ANO_BASE"), ano + 1 } });
    // The current year is still complete, so being stopped now shows that the button goes by the
    // newest base year and does not fall back to an older one.
    abriu = false;
    d->mostrados.clear();
    p->bbAcessarS2240->click();
    QApplication::processEvents();
    EXPECT_FALSE(abriu);
    EXPECT_TRUE(d->mostrou(QStringLiteral("Não existe Formatações lançadas no PCMSO")))
        << d->textos().join(u'|').toStdString();
}

} // namespace

TEST_F(PainelTela, EachEventTabShowsItsDateBasisAndOnlyS2240TheDismissedOption)
{
    zktest::DialogosGuard d;
    auto p = abre();
    // The caption is found through its buddy, the widget it labels, so the label needs no object
    // name; null means that no label points to the box.
    const auto rotulo = [&](QWidget* caixa) {
        for (QLabel* l : p->findChildren<QLabel*>())
            if (l->buddy() == caixa)
                return l;
        return static_cast<QLabel*>(nullptr);
    };
    QLabel* filtrarPela = rotulo(p->cbFiltrarPela);
    ASSERT_NE(filtrarPela, nullptr);
    EXPECT_EQ(filtrarPela->text(), QStringLiteral("Filtrar pela "));
    // One entry for each tab from 0 to 5. The first date is the event's own and the second the
    // receipt's; tabs 2, 4 and 5 offer neither.
    const struct {
        int aba;
        QStringList datas; // empty: the date basis is hidden
        bool demitidos;
    } casos[] = {
        { 0, { QStringLiteral("Data do Aso"), QStringLiteral("Data do Recibo") }, false },
        { 1, { QStringLiteral("Data Ini. Condições"), QStringLiteral("Data do Recibo") }, true },
        { 2, {}, false },
        { 3, { QStringLiteral("Data do Exame"), QStringLiteral("Data do Recibo") }, false },
        { 4, {}, false },
        { 5, {}, false },
    };
    for (const auto& caso : casos) {
        p->pcEventos->setCurrentIndex(caso.aba);
        QStringList itens;
        for (int i = 0; i < p->cbFiltrarPela->count(); ++i)
            itens << p->cbFiltrarPela->itemText(i);
        const bool comDatas = !caso.datas.isEmpty();
        // isVisibleTo() asks whether the box would show with the panel on screen, so the answer
        // depends on what was hidden inside the panel and not on the panel's own state. Box and
        // caption must go together.
        EXPECT_EQ(p->cbFiltrarPela->isVisibleTo(p.get()), comDatas) << caso.aba;
        EXPECT_EQ(filtrarPela->isVisibleTo(p.get()), comDatas) << caso.aba;
        if (comDatas) {
            EXPECT_EQ(itens, caso.datas) << caso.aba;
            // Changing tabs fills the list anew and starts it at the first entry, so a choice made
            // on one tab is not carried to another.
            EXPECT_EQ(p->cbFiltrarPela->currentIndex(), 0) << caso.aba;
        }
        EXPECT_EQ(p->chkOcultarDemitidos->isVisibleTo(p.get()), caso.demitidos) << caso.aba;
    }
}

TEST_F(PainelTela, TheResponsiblesTheS2240LaunchAndTheCertificatesOpenFromThePanel)
{
    registraTelasESocial();
    zktest::DialogosGuard d;
    auto p = abre();
    d->mostrados.clear();
    // The flags prove that the windows really opened: without them, handlers that did not run
    // would go unnoticed.
    bool responsaveis = false, lancamento = false, certificados = false;
    // The handler is set before the click and closes the window itself, because the test goes on
    // only after the window has closed.
    quandoAbrir<TfrmRespRegAmb>([&](TfrmRespRegAmb& t) {
        responsaveis = true;
        t.reject();
    });
    p->findChild<QPushButton*>(QStringLiteral("bbRespRegAmb"))->click();
    EXPECT_TRUE(responsaveis);
    quandoAbrir<TfrmEsocialS2240Atualizacao>([&](TfrmEsocialS2240Atualizacao& t) {
        lancamento = true;
        t.reject();
    });
    // click() does nothing on a disabled button, so this is checked first to keep a greyed button
    // apart from a window that failed to open.
    ASSERT_TRUE(p->bbLancarS2240->isEnabled());
    p->bbLancarS2240->click();
    EXPECT_TRUE(lancamento);
    quandoAbrir<TfrmCertificado>([&](TfrmCertificado& t) {
        certificados = true;
        t.reject();
    });
    p->bbCadastrarCertificado->click();
    EXPECT_TRUE(certificados);
    // None of them was "not available".
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
}

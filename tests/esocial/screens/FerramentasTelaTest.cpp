// The event panel's repair tools offscreen, driven from the pop-up menu as
// the user would: the restart with its alert, question and refusals; the
// signed XML view; the exclusion with its confirmations.

#include "esocial/screens/eSocialPainel.h"

#include "../CenarioESocial.h"
#include "TelaESocial.h"
#include "core/DMBase.h"
#include "core/screens/Alerta.h"
#include "esocial/FerramentasEventos.h"
#include "esocial/screens/eSocialAtualizaNrEventoNrRecibo.h"
#include "platform/data/Sql.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::value;

namespace {

// Captures what the tools would show: alerts go to alertas, the XML view to vistos, and message
// boxes to the guard each test creates. A test inserts its rows first, opens the panel on the
// right page, finds the menu action by its text and triggers it, then reads the row back from the
// database.
class FerramentasTela : public zktest::esocial::TelaESocial {
protected:
    void SetUp() override
    {
        TelaESocial::SetUp();
        // The presenter is shared by the process and this one refers to the fixture, so the
        // earlier one is kept and put back in TearDown. Returning true lets the restart go on from
        // the alert to its question.
        anterior = Geral::instalaApresentadorAlertaeSocial([this](const QString& t, const QString& m) {
            alertas << t + u'|' + m;
            return true;
        });
    }
    void TearDown() override
    {
        Geral::instalaApresentadorAlertaeSocial(anterior);
        TelaESocial::TearDown();
    }
    // Opens the panel on what the database holds at this moment; rows inserted or changed later
    // need AtualizaRegistros().
    std::unique_ptr<TfrmeSocial> abre(Evento e)
    {
        auto p = std::make_unique<TfrmeSocial>(*dm);
        p->show();
        QApplication::processEvents();
        // The page index follows the order of the tabs: S-2220 is 0, S-2240 is 1, S-2210 is 2, and
        // the remaining type, S-2221, is 3.
        p->pcEventos->setCurrentIndex(int(e == Evento::S2220 ? 0
                : e == Evento::S2240                         ? 1
                : e == Evento::S2210                         ? 2
                                                             : 3));
        p->mostraXML = [this](const QString& xml) { vistos << xml; };
        return p;
    }
    // The text has to match exactly, and submenus are not searched. A renamed action gives a null
    // pointer, which the tests check before they trigger it.
    QAction* acao(TfrmeSocial& p, const QString& texto)
    {
        for (QAction* a : p.pmEventos->actions())
            if (a->text() == texto)
                return a;
        return nullptr;
    }
    // The table and key names depend on the event type, so they are placed in the text while the
    // id is bound. NULL comes back as "<null>", which lets a test tell a cleared text from a
    // column without a value.
    QString campo(Evento e, int id, const char* f)
    {
        const QVariant v = value(c(),
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :K")
                .arg(QLatin1String(f), eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("K"), id } });
        return v.isNull() ? QStringLiteral("<null>") : v.toString().trimmed();
    }
    // Looks in the list as the panel last loaded it, so after a direct database change the caller
    // has to reload first. An id that is not found leaves the current row as it was.
    void atual(TfrmeSocial& p, Evento e, int id)
    {
        const auto& l = p.linhas(e);
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].value(eSocial::chaveEvento(e)).toInt() == id)
                p.grade(e)->setCurrentIndex(p.grade(e)->model()->index(int(i), 0));
    }
    // A row that went through all four steps and came back refused, with a batch and a protocol
    // number that a restart has to clear.
    QVariantMap rejeitado() const
    {
        return { { QStringLiteral("VALIDADO"), QStringLiteral("S") }, { QStringLiteral("GERADO"), QStringLiteral("S") },
            { QStringLiteral("ASSINADO"), QStringLiteral("S") }, { QStringLiteral("ENVIADO"), QStringLiteral("S") },
            { QStringLiteral("SITUACAO"), QStringLiteral("REJEITADO") },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kRejeitado },
            { QStringLiteral("MENSAGERIA_NR_LOTE"), QStringLiteral("1.2.202612.0000000000000000001") },
            { QStringLiteral("MENSAGERIA_NR_PROTOCOLO"), QStringLiteral("1.2.202612.0000000000000000001") },
            { QStringLiteral("ARQUIVO_XML_ASSINADO"), QStringLiteral("<eSocial/>") } };
    }
    QStringList alertas;
    QStringList vistos;
    Geral::ApresentadorAlertaeSocial anterior;
};

TEST_F(FerramentasTela, TheRestartAsksAndResetsOnlyWhatItMay)
{
    const int alvo = eventoPainel(Evento::S2220, rejeitado(), 1);
    // The same row with an empty status, so the missing answer is the difference that makes the
    // restart refuse it.
    QVariantMap pendente = rejeitado();
    pendente.insert(QStringLiteral("MENSAGERIA_STATUS_EVENTO"), QString());
    pendente.insert(QStringLiteral("SITUACAO"), QStringLiteral("XML ENVIADO"));
    const int enviado = eventoPainel(Evento::S2220, pendente, 1);
    zktest::DialogosGuard d;
    auto p = abre(Evento::S2220);
    QAction* a = acao(*p, QStringLiteral("Reiniciar todo o processo (VGE)"));
    ASSERT_TRUE(a && a->isEnabled());

    // A ticked row still waiting for its answer stops the whole restart.
    a->trigger();
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral("Você selecionou algum evento AUTORIZADO/FINALIZADO. Estes eventos não poderão "
                                     "reinicar o processo.\rRemova a seleção desses eventos.") });
    EXPECT_TRUE(alertas.isEmpty());
    // The refused row could be restarted by itself, but it stays untouched because the other
    // ticked row stops the command before the alert.
    EXPECT_EQ(campo(Evento::S2220, alvo, "SITUACAO"), QStringLiteral("REJEITADO"));

    zk::data::Sql::exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0 WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), enviado } });
    p->AtualizaRegistros();
    // The reload above shows the cleared tick, and the wanted row is then made current, so the
    // position can be checked after the restart.
    atual(*p, Evento::S2220, alvo);

    // "No" at the question changes nothing.
    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Nao);
    a->trigger();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_EQ(alertas.front(), eSocial::kTituloReinicio + u'|' + eSocial::textoAlertaReinicio(Evento::S2220));
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados.front().texto, QStringLiteral("Confirma o Processo ?"));
    EXPECT_EQ(d->mostrados.front().titulo, QStringLiteral("Cuidado"));
    EXPECT_EQ(campo(Evento::S2220, alvo, "SITUACAO"), QStringLiteral("REJEITADO"));

    a->trigger();
    EXPECT_EQ(campo(Evento::S2220, alvo, "SITUACAO"), eSocial::kAValidar);
    // The batch id is expected as an empty text and not as NULL, which campo() would return as
    // "<null>".
    EXPECT_EQ(campo(Evento::S2220, alvo, "MENSAGERIA_NR_LOTE"), QString());
    // The row that was unticked keeps its batch id, so the restart is limited to ticked rows.
    EXPECT_EQ(campo(Evento::S2220, enviado, "MENSAGERIA_NR_LOTE"), QStringLiteral("1.2.202612.0000000000000000001"));
    // The list shows the new state and stays on the event.
    const int l = p->grade(Evento::S2220)->currentIndex().row();
    // Without a current row the index is -1, which must not be used to read the list below.
    ASSERT_GE(l, 0);
    EXPECT_EQ(p->linhas(Evento::S2220)[std::size_t(l)].value(QStringLiteral("ID_EVENTO")).toInt(), alvo);
    EXPECT_EQ(p->linhas(Evento::S2220)[std::size_t(l)].value(QStringLiteral("SITUACAO")).toString().trimmed(),
        eSocial::kAValidar);
}

TEST_F(FerramentasTela, TheSignedXmlOfTheCurrentRow)
{
    // Neither row is ticked, so the view has to work from the current row. The second row's signed
    // text is two blanks, which has to count as unsigned.
    const int assinado = eventoPainel(Evento::S2221, rejeitado(), 0);
    const int nunca
        = eventoPainel(Evento::S2221, { { QStringLiteral("ARQUIVO_XML_ASSINADO"), QStringLiteral("  ") } }, 0);
    zktest::DialogosGuard d;
    auto p = abre(Evento::S2221);
    QAction* a = acao(*p, QStringLiteral("Visualizar XML Assinado"));
    ASSERT_TRUE(a && a->isEnabled());
    atual(*p, Evento::S2221, nunca);
    a->trigger();
    EXPECT_EQ(d->textos(), QStringList { eSocial::kXmlNaoAssinado });
    EXPECT_TRUE(vistos.isEmpty());
    d->mostrados.clear();
    atual(*p, Evento::S2221, assinado);
    a->trigger();
    EXPECT_TRUE(d->mostrados.isEmpty());
    // The viewer gets the stored text unchanged, and just once, since the unsigned row did not
    // reach it.
    EXPECT_EQ(vistos, QStringList { QStringLiteral("<eSocial/>") });
}

// An authorised event needs both confirmations and the user is told it stays
// at the government; a converted one is refused.
TEST_F(FerramentasTela, TheExclusionOfAnAuthorisedEvent)
{
    // Generated but not signed, with the state "A ENVIAR". It was not restarted, so the exclusion
    // refuses it with a single message and asks nothing.
    const int convertido = eventoPainel(Evento::S2240,
        { { QStringLiteral("VALIDADO"), QStringLiteral("S") }, { QStringLiteral("GERADO"), QStringLiteral("S") },
            { QStringLiteral("ASSINADO"), QStringLiteral("N") }, { QStringLiteral("ENVIADO"), QStringLiteral("N") },
            { QStringLiteral("SITUACAO"), QStringLiteral("A ENVIAR") } },
        1);
    zktest::DialogosGuard d;
    auto p = abre(Evento::S2240);
    QAction* a = acao(*p, QStringLiteral("Excluir Evento"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral("O evento atualmente selecionado não esta reiniciado.\rVocê deve reiniciar todo o "
                                     "processo para poder excluí-lo.") });
    EXPECT_EQ(campo(Evento::S2240, convertido, "SITUACAO"), QStringLiteral("A ENVIAR"));

    // The test has a single S-2240 event, so the update needs no condition. It turns the refused
    // row into an authorised one with a receipt.
    zk::data::Sql::exec(c(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2240 SET MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', SITUACAO = "
                       "'FINALIZADO', MENSAGERIA_NR_RECIBO = '1.2.0000000000012345678'"));
    p->AtualizaRegistros();
    // No at the final question keeps it.
    d->mostrados.clear();
    // The first reply accepts the warning about an authorised event, the second refuses the final
    // question. Both messages are expected in that order.
    d->respostas.enqueue(Dialogos::Botao::Sim);
    d->respostas.enqueue(Dialogos::Botao::Nao);
    a->trigger();
    ASSERT_EQ(d->mostrados.size(), 2);
    EXPECT_EQ(d->mostrados[0].texto, eSocial::kAvisoExclusaoAutorizado);
    EXPECT_EQ(d->mostrados[0].titulo, QStringLiteral("Cuidado"));
    // The number appears twice, plain and padded to four digits after an E. An id of 7 would give
    // "Nr.:7 Nome:E0007".
    EXPECT_EQ(d->mostrados[1].texto,
        QStringLiteral("Deseja realmente excluir o evento Nr.:%1 Nome:E%2")
            .arg(convertido)
            .arg(convertido, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(campo(Evento::S2240, convertido, "ID_CLIENTE"), QString::number(s.cliente));

    d->mostrados.clear();
    a->trigger();
    // The two questions come first, so the notice is the third message. With fewer messages
    // value(2) gives an empty text, and the comparison fails without reading past the end.
    EXPECT_EQ(d->textos().value(2), eSocial::kEventoRemovidoAutorizado);
    EXPECT_EQ(campo(Evento::S2240, convertido, "ID_CLIENTE"), QStringLiteral("<null>"));
    EXPECT_TRUE(p->linhas(Evento::S2240).empty());
}

// The correction opens on a row the panel does not show authorised, for
// S-2221 too; it refuses a bad form and a user without the eSocial right
// while it stays open, writes the two numbers and closes.
TEST_F(FerramentasTela, TheCorrectionDialogFromTheMenu)
{
    const int autorizado = eventoPainel(Evento::S2221,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
            { QStringLiteral("IDEVINCULO_CPFTRAB"), zktest::kCpfValido } },
        0);
    const int perdido = eventoPainel(Evento::S2221,
        { { QStringLiteral("MENSAGERIA_NR_LOTE"), QStringLiteral("1.2.202612.0000000000000000001") },
            { QStringLiteral("MENSAGERIA_NR_EVENTO"), QStringLiteral("ID_ANTERIOR") },
            { QStringLiteral("IDEVINCULO_CPFTRAB"), zktest::kCpfValido },
            { QStringLiteral("IDEVINCULO_MATRICULA"), QStringLiteral("M-1") } },
        0);
    zktest::DialogosGuard d;
    auto p = abre(Evento::S2221);
    QAction* a = acao(*p, QStringLiteral("Corrigir Nr. Evento/Nr. Recibo"));
    ASSERT_TRUE(a && a->isEnabled());

    bool abriu = false;
    atual(*p, Evento::S2221, autorizado);
    // A modal dialog would hold trigger() until closed, so the handler is queued first. Should the
    // dialog open by mistake, it is noted and closed, and the test fails without hanging.
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            abriu = true;
            w->reject();
        }
    });
    a->trigger();
    // With no dialog open, the timer has to fire here. Left pending, it would run inside the next
    // dialog and close it.
    QApplication::processEvents();
    EXPECT_FALSE(abriu);

    atual(*p, Evento::S2221, perdido);
    QStringList vistoNoDialogo;
    // Runs inside the dialog's own event loop, while trigger() below is waiting for it to close.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<TfrmeSocialAtualizaNrEventoNrRecibo*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        vistoNoDialogo << w->edtCPF->text() << w->edtMatricula->text() << w->edtEventoAnterior->text();
        // This number has 31 digits after ID where the accepted one has 34, so the first
        // confirmation is refused and the dialog stays open.
        QTest::keyClicks(w->edtEventoAtual, QStringLiteral("ID1123456780000002026031210300000"));
        // The receipt is typed as digits alone and is expected in the row as
        // 1.2.0000000000012345678, so the dots are added by the dialog.
        QTest::keyClicks(w->edtReciboAtual, QStringLiteral("120000000000012345678"));
        w->bbConfirma->click();
        EXPECT_TRUE(w->isVisible());
        // Typed keys are added to what the field holds, so it is emptied before the full number.
        // The small letters "id" are stored as capitals.
        w->edtEventoAtual->clear();
        QTest::keyClicks(w->edtEventoAtual, QStringLiteral("id1123456780000002026031210300000001"));
        // The right is taken away while the dialog is open, which shows that it is checked on
        // confirmation and not just when the dialog opens. Giving it back lets the same form
        // succeed.
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.Verif_eSocial = false; });
        w->bbConfirma->click();
        EXPECT_TRUE(w->isVisible());
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.Verif_eSocial = true; });
        w->bbConfirma->click();
        // If the last confirmation fails, the dialog is closed here; otherwise trigger() would not
        // return.
        if (w->isVisible())
            w->reject();
    });
    a->trigger();
    EXPECT_EQ(
        vistoNoDialogo, (QStringList { zktest::kCpfValido, QStringLiteral("M-1"), QStringLiteral("ID_ANTERIOR") }));
    EXPECT_EQ(d->textos(), (QStringList { eSocial::kDigitosEvento, QStringLiteral("Acesso negado") }));
    EXPECT_EQ(
        campo(Evento::S2221, perdido, "MENSAGERIA_NR_EVENTO"), QStringLiteral("ID1123456780000002026031210300000001"));
    EXPECT_EQ(campo(Evento::S2221, perdido, "MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.0000000000012345678"));
    // The correction writes the event number and the receipt and leaves the batch id as it was.
    EXPECT_EQ(campo(Evento::S2221, perdido, "MENSAGERIA_NR_LOTE"), QStringLiteral("1.2.202612.0000000000000000001"));
}

// The ticked, generated events go into the client's tree with their signed
// copies; the client's option trims the generated text to its eSocial
// element; a never-signed event leaves an empty signed file; a row without a
// file name makes the run incomplete; a second export overwrites.
TEST_F(FerramentasTela, TheExportWritesTheTreeAndOverwrites)
{
    // The name is fixed so that the folder can be predicted, and the option that trims the
    // generated text is switched on for the first export.
    zk::data::Sql::exec(c(),
        QStringLiteral("UPDATE CLIENTE SET RAZAO_SOCIAL = 'ACME SERVICOS', XML_IMPORTACAO_LOTE = 1, "
                       "ID_GRUPO_ESOCIAL = NULL WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    const QString corpo
        = QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_03_00\">"
                         "<evtMonit Id=\"ID1\"/></eSocial>");
    // The declaration and the line breaks around corpo are what trimming removes, so comparing a
    // file with corpo or gerado shows whether it was trimmed.
    const QString gerado
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + corpo + QStringLiteral("\r\n");
    const auto ev = [&](const QString& nome, const QVariant& assinado, int selecao, const QString& gerou) {
        return eventoPainel(Evento::S2220,
            { { QStringLiteral("GERADO"), gerou }, { QStringLiteral("NOME_ARQUIVO_XML_GERADO"), nome },
                { QStringLiteral("ARQUIVO_XML_GERADO"), gerado },
                { QStringLiteral("ARQUIVO_XML_ASSINADO"), assinado } },
            selecao);
    };
    // Each row below differs from this one in what it lacks: B was not signed, the next has no
    // file name, C is not ticked and D is not generated. A and B are the files expected.
    const int assinado = ev(QStringLiteral("A_EV1.xml"), gerado, 1, QStringLiteral("S"));
    ev(QStringLiteral("B_EV2.xml"), QVariant(), 1, QStringLiteral("S"));
    ev(QString(), QVariant(), 1, QStringLiteral("S"));
    ev(QStringLiteral("C_EV4.xml"), gerado, 0, QStringLiteral("S"));
    ev(QStringLiteral("D_EV5.xml"), gerado, 1, QStringLiteral("N"));
    QTemporaryDir raiz;
    zktest::DialogosGuard d;
    auto p = abre(Evento::S2220);
    QAction* a = acao(*p, QStringLiteral("Exportar XML Gerado"));
    ASSERT_TRUE(a && a->isEnabled());

    // Cancelling the picker does nothing.
    p->escolhePastaExportacao = [] { return QString(); };
    // An empty path stands for a cancelled picker, and the command ends without a message.
    a->trigger();
    EXPECT_TRUE(d->mostrados.isEmpty());

    p->escolhePastaExportacao = [&] { return raiz.path(); };
    a->trigger();
    // The row without a file name does not stop the others: A and B are written and the one
    // message reports the run as incomplete.
    EXPECT_EQ(d->textos(), QStringList { eSocial::kExportacaoIncompleta });
    // The client's number is padded to six digits, so client 12 would give "_ACME
    // SERVICOS-COD.000012/S-2220".
    const QDir pasta(
        raiz.filePath(QStringLiteral("_ACME SERVICOS-COD.%1/S-2220").arg(s.cliente, 6, 10, QLatin1Char('0'))));
    const auto le = [&](const QString& nome) {
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
    };
    // The filter takes files alone, so the ASSINADO folder beside them is not in the list.
    EXPECT_EQ(pasta.entryList(QDir::Files, QDir::Name),
        (QStringList { QStringLiteral("A_EV1.xml"), QStringLiteral("B_EV2.xml") }));
    EXPECT_EQ(le(QStringLiteral("A_EV1.xml")), corpo);
    // The signed copy keeps its declaration and line breaks although the option is on, since
    // trimming applies to the generated text.
    EXPECT_EQ(le(QStringLiteral("ASSINADO/A_EV1.xml")), gerado);
    EXPECT_EQ(le(QStringLiteral("B_EV2.xml")), corpo);
    EXPECT_EQ(le(QStringLiteral("ASSINADO/B_EV2.xml")), QString());

    // A second export overwrites, here untrimmed.
    zk::data::Sql::exec(c(), QStringLiteral("UPDATE CLIENTE SET XML_IMPORTACAO_LOTE = 0"));
    zk::data::Sql::exec(c(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET ARQUIVO_XML_ASSINADO = 'novo' WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), assinado } });
    d->mostrados.clear();
    // The panel is not reloaded after the two updates, so the export has to find the new option
    // and signed text for itself.
    a->trigger();
    EXPECT_EQ(le(QStringLiteral("A_EV1.xml")), gerado);
    // The new text is shorter than the old file, so equality also proves that nothing of the
    // earlier content is left behind it.
    EXPECT_EQ(le(QStringLiteral("ASSINADO/A_EV1.xml")), QStringLiteral("novo"));
}

// The receipt checked is the one of the event that would be rectified: the
// one ticked row, whichever row is current; several ticked rows leave only
// the current one ticked and ask first.
TEST_F(FerramentasTela, TheRectificationChecksTheEventItWouldSend)
{
    const QVariantMap aceito = { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
        { QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("1.2.0000000000012345678") },
        { QStringLiteral("SITUACAO"), eSocial::kFinalizado } };
    // The row with a receipt is not ticked and the one without is. Making the first one current
    // sets the two choices against each other: checking the current row would pass, checking the
    // ticked row must fail.
    const int comRecibo = eventoPainel(Evento::S2220, aceito, 0);
    const int semRecibo = eventoPainel(Evento::S2220, {}, 1);
    zktest::DialogosGuard d;
    auto p = abre(Evento::S2220);
    QAction* a = acao(*p, QStringLiteral("Enviar ao eSocial (Retificação)"));
    ASSERT_TRUE(a && a->isEnabled());

    atual(*p, Evento::S2220, comRecibo);
    a->trigger();
    EXPECT_EQ(d->textos(), QStringList { eSocial::kSemReciboRetificacao });

    // Both rows are now ticked, which is what brings the question about rectifying one event at a
    // time.
    zk::data::Sql::exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1"));
    p->AtualizaRegistros();
    atual(*p, Evento::S2220, semRecibo);
    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Nao);
    a->trigger();
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados.front().texto,
        QStringLiteral("A retificação só é feita de um evento por vez.\rDeseja fazer a retificação do evento atual "
                       "?\rE%1")
            .arg(semRecibo, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(d->mostrados.front().titulo, QStringLiteral("Erro"));
    // The ticks are reduced to the current row even though the answer was No, so the refusal stops
    // the rectification but not the change of selection.
    EXPECT_EQ(campo(Evento::S2220, semRecibo, "SELECAO"), QStringLiteral("1"));
    EXPECT_EQ(campo(Evento::S2220, comRecibo, "SELECAO"), QStringLiteral("0"));
    // The current row stays the event.
    const int l = p->grade(Evento::S2220)->currentIndex().row();
    // Guards the index below, since a list without a current row gives -1.
    ASSERT_GE(l, 0);
    EXPECT_EQ(p->linhas(Evento::S2220)[std::size_t(l)].value(QStringLiteral("ID_EVENTO")).toInt(), semRecibo);

    // The S-2221 page does nothing.
    eventoPainel(Evento::S2221, aceito, 1);
    p->pcEventos->setCurrentIndex(3);
    d->mostrados.clear();
    // The ticked S-2221 row is authorised and has a receipt, so the silence comes from the page
    // and not from missing data.
    a->trigger();
    EXPECT_TRUE(d->mostrados.isEmpty());
}

} // namespace

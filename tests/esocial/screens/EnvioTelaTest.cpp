// The certificate registry and the panel's signing, sending, monitoring and
// query commands offscreen, against the stand-in eSocial service: the
// registry's buttons and messages, the panel's checks before it calls the
// service, "Processar Tudo" without success messages, and a storage failure
// shown and written to the error log; the environment from a new database
// through the parameters save to a send. The events of each test's first send
// are verified with xmlsec1 too.

#include "admin/screens/Parametros.h"
#include "esocial/screens/Certificado.h"
#include "esocial/screens/TelasESocial.h"
#include "esocial/screens/eSocialPainel.h"

#include "../AmbienteServico.h"
#include "../Amostras.h"
#include "../CenarioESocial.h"
#include "TelaESocial.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/ServicosEventos.h"
#include "core/screens/ErroHandler.h"
#include "core/screens/Telas.h"
#include "esocial/CertificadoDigital.h"
#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"
#include "esocial/engine/Comunicacao.h"
#include "esocial/engine/MotorESocial.h"
#include "platform/data/Sql.h"
#include "support/CertificadosTeste.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/ServicoESocialTeste.h"
#include "support/TestDatabase.h"
#include "support/ToolCheck.h"
#include "support/XmlsecCheck.h"
#include "support/screens/TelaTest.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::nextId;
using zk::data::Sql::value;
using Servico_ = zktest::ServicoESocialTeste;
using zk::esocial::acaoSoap;
using zk::esocial::Servico;
using zktest::esocial::kSenha;

namespace {

// The batch id that the scripted send answers hand back. After monitoring, the same text is also
// expected as the protocol number, so MENSAGERIA_NR_LOTE and MENSAGERIA_NR_PROTOCOLO hold equal
// values in these tests.
const QString kLote = QStringLiteral("1.2.202612.0000000000000000001");
// The receipt given to accepted events. Its text differs from kLote, so finding it in
// MENSAGERIA_NR_RECIBO shows that the receipt was stored there and not the batch id.
const QString kRecibo = QStringLiteral("1.2.0000000000012345678");

// Joins a real panel, a test database and a scripted service. A test registers the certificate,
// opens the panel, inserts rows straight into the database, queues the service's answers and the
// dialogs' replies, and then triggers a command. Results are read back from the event's row, from
// the messages collected in dialogos and from the requests kept by servico.
class EnvioTela : public zktest::esocial::ComServico<zktest::esocial::TelaESocial> {
protected:
    void SetUp() override
    {
        TelaESocial::SetUp();
        // Remembered passwords belong to the whole process, not to a panel or a database. They are
        // forgotten before and after each test, so that a password from an earlier test cannot
        // open this test's certificate.
        eSocial::esqueceSenhasLembradas();
        enviaAoGoverno(inst);
        servico = amb->novoServico();
    }
    void TearDown() override
    {
        // The hook is shared by the whole process, and a test may have put a lambda there that
        // refers to its own local variables. The default goes back here, or a later "Processar
        // Tudo" would call a lambda whose variables are gone.
        TfrmeSocial::validaEGeraProcessarTudo() = &TfrmeSocial::validaEGeraPadrao;
        eSocial::esqueceSenhasLembradas();
        TelaESocial::TearDown();
    }

    // The A1 registered as the screen registers it (no installation key:
    // its password remembered for this run).
    void registraA1()
    {
        eSocial::CertificadoDigital cert;
        cert.descricao = QStringLiteral("EMPRESA TESTE LTDA");
        cert.certificado = amb->a1.pkcs12(kSenha);
        // The password to store is worked out from the certificate's bytes as well as the typed
        // password, so cert.certificado has to be filled before this line.
        cert.senha = eSocial::senhaParaGravar(cert.certificado, QString::fromLatin1(kSenha));
        eSocial::gravaCertificado(c(), cert);
    }

    // Opens the panel on what the database holds now, so the certificate has to be registered
    // before the call. Rows inserted later appear only after AtualizaRegistros().
    std::unique_ptr<TfrmeSocial> abrePainel()
    {
        auto p = std::make_unique<TfrmeSocial>(*dm);
        // An empty answer counts as a cancelled question. The tests that use this panel depend on
        // the password registraA1() left remembered, and no password dialog can block them.
        p->pedeSenhaCertificado = [](const QString&) { return std::optional<QString>(); };
        p->show();
        QApplication::processEvents();
        // The test CA, the three second limit and the local addresses are set after show() and the
        // pending events, so nothing the panel configures while opening can replace them.
        p->eSocial.caBundle = amb->caArquivo;
        p->eSocial.tempoLimiteMs = 3000;
        p->eSocial.enderecos = zktest::esocial::enderecos(*servico);
        return p;
    }

    // Inserts a ticked row, since the last argument of eventoPainel is 1. The map is taken by
    // value, so adding the default date leaves the caller's map unchanged.
    int evento(Evento e, QVariantMap campos = {})
    {
        // A date given by the caller wins; without one the exam date is 10 March 2026, which keeps
        // the rows independent of the day the tests run.
        if (!campos.contains(QStringLiteral("ASO_DTASO")))
            campos.insert(QStringLiteral("ASO_DTASO"), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        return eventoPainel(e, std::move(campos), 1);
    }
    // A generated S-2220 event, ready to sign.
    int gerado(TfrmeSocial& p)
    {
        // The panel's own eSocial member turns the TX2 text into XML, so a panel has to exist
        // before an event can be made this way. The row goes to the database alone, and the
        // panel's list has to be reloaded before a command can work on it.
        const QString xml = QString::fromUtf8(p.eSocial.gerarXmlPorTx2(zktest::esocial::tx2S2220()));
        return evento(Evento::S2220,
            { { QStringLiteral("GERADO"), QStringLiteral("S") }, { QStringLiteral("ARQUIVO_XML_GERADO"), xml },
                { QStringLiteral("ARQUIVO_XML_A_ASSINAR"), xml } });
    }
    // "Processar Tudo" on the S-2220 page, the service accepting the batch,
    // the messages shown before it forgotten.
    void processaTudoComEnvio(TfrmeSocial& p)
    {
        // The answer is queued before the trigger, because the command makes its request before
        // trigger() returns.
        servico->roteiro(acaoSoap(Servico::Envio),
            { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
        dialogos->mostrados.clear();
        // Page 0 is S-2220. The reload brings in rows inserted since the panel opened.
        p.pcEventos->setCurrentIndex(0);
        p.AtualizaRegistros();
        p.mProcessarTudo->trigger();
    }
    // A column name cannot be a bound parameter, so it is placed in the text while the id is
    // bound. Trimming removes the blanks that pad fixed-width columns. NULL and an empty text both
    // come back as an empty string, so this helper cannot tell them apart.
    QString campo(int id, const char* col)
    {
        return value(c(),
            QStringLiteral("SELECT %1 FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I").arg(QLatin1String(col)),
            { { QStringLiteral("I"), id } })
            .toString()
            .trimmed();
    }
    // The signature of each event of the service's first send request
    // verified by xmlsec1 too, trusting only the test CA.
    void primeiroEnvioNoXmlsec1()
    {
        // The loop returns after the first send request, so events of a second send in the same
        // test would not be verified here.
        for (const Servico_::Pedido& pedido : servico->pedidos())
            if (pedido.acao == acaoSoap(Servico::Envio)) {
                // Without this check a request that carried no events would pass, because the loop
                // below would have nothing to verify.
                EXPECT_FALSE(pedido.eventos.isEmpty());
                // An empty text from the verifier means the signature holds. Otherwise the
                // returned text is shown as the difference, followed by the event's XML.
                for (const QByteArray& ev : pedido.eventos)
                    EXPECT_EQ(zktest::verificaComXmlsec1(ev, amb->caArquivo), QString()) << ev.toStdString();
                return;
            }
        // Reached when no request had the send action, so a test cannot pass because nothing was
        // sent.
        ADD_FAILURE() << "no send request";
    }
    // Reloads the S-2220 list before looking for the id, so changes made directly in the database
    // are seen and the row index belongs to the current order. An id that is not in the list
    // changes no selection and reports no failure.
    void selecionaLinha(TfrmeSocial& p, int id)
    {
        p.pcEventos->setCurrentIndex(0);
        p.AtualizaRegistros();
        const auto& l = p.linhas(Evento::S2220);
        for (int i = 0; i < int(l.size()); ++i)
            if (l[std::size_t(i)].value(QStringLiteral("ID_EVENTO")).toInt() == id)
                p.grade(Evento::S2220)->setCurrentIndex(p.grade(Evento::S2220)->model()->index(i, 1));
    }

    zktest::InstalacaoGuard inst;
    // SetUp replaces it for each test, so the request counts start from zero. The panels use its
    // addresses but do not own it; as local variables of the tests they are gone before the
    // fixture releases it.
    std::unique_ptr<Servico_> servico;
};

} // namespace

TEST_F(EnvioTela, TheCertificateRegistryReadsAFileKeepsNothingOfAWrongPasswordAndPicks)
{
    TfrmCertificado t(*dm);
    t.mostraSelecao(true);
    t.show();
    QApplication::processEvents();
    QString senha = QStringLiteral("errada");
    t.escolheArquivo = [] { return amb->pfx; };
    // Both functions are in place before any button is used, so no file or password dialog opens.
    // The password is captured by reference: changing the variable further down changes the answer
    // to the next read.
    t.pedeSenha = [&](const QString&) { return std::optional<QString>(senha); };

    // Empty list.
    t.elimina();
    // The second of two commands on an empty list. Both give the same text, which is why the
    // message is expected twice.
    t.seleciona();
    EXPECT_EQ(dialogos->textos(), (QStringList { QStringLiteral("Arquivo vazio."), QStringLiteral("Arquivo vazio.") }));
    const auto estados = [&] {
        return QList<bool> { t.bbInclui->isEnabled(), t.bbElimina->isEnabled(), t.bbGrava->isEnabled(),
            t.bbLeCertificado->isEnabled() };
    };
    // The order is insert, delete, save, read certificate. With no edit open the first two are
    // enabled, and starting an insertion reverses all four.
    EXPECT_EQ(estados(), (QList<bool> { true, true, false, false }));

    t.inclui();
    EXPECT_EQ(estados(), (QList<bool> { false, false, true, true }));
    dialogos->mostrados.clear();
    t.leCertificado();
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados[0].texto.contains(QStringLiteral("senha do certificado digital está incorreta")));
    // The message must not repeat what was typed. The wrong password is "errada" while the message
    // says "incorreta", so the normal wording cannot trip this check.
    EXPECT_FALSE(dialogos->mostrados[0].texto.contains(senha));
    // A failed read leaves the form as it was, with neither a description nor certificate details
    // taken from the file.
    EXPECT_TRUE(t.edtDescricao->text().isEmpty());
    EXPECT_EQ(t.lbDados->count(), 0);

    // The insertion is still open after the failed read, so the same form can read the file again
    // with the right password.
    senha = QString::fromLatin1(kSenha);
    t.leCertificado();
    EXPECT_EQ(t.edtDescricao->text(), u"EMPRESA TESTE LTDA");
    EXPECT_EQ(t.edtCaminho->text(), amb->pfx);
    // The fifth line is read by index below, so a shorter list has to end the test here.
    ASSERT_EQ(t.lbDados->count(), 5);
    EXPECT_EQ(t.lbDados->item(1)->text(), u"Razão Social: EMPRESA TESTE LTDA");
    EXPECT_EQ(t.lbDados->item(4)->text(), u"Tipo: A1");
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM CERTIFICADO_DIGITAL")).toInt(), 0); // until "&Grava"
    t.grava();
    EXPECT_EQ(estados(), (QList<bool> { true, true, false, false }));
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM CERTIFICADO_DIGITAL")).toInt(), 1);
    EXPECT_EQ(t.dbgCertificados->rowCount(), 1);
    // No installation key: no password stored.
    EXPECT_TRUE(value(c(), QStringLiteral("SELECT SENHA FROM CERTIFICADO_DIGITAL")).isNull());

    // Delete refused, then picked.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    // The reply has to be queued before the command, because the question is asked and answered
    // inside elimina().
    t.elimina();
    EXPECT_EQ(dialogos->mostrados.last().texto, u"Confirma eliminação do certificado atual?");
    EXPECT_EQ(dialogos->mostrados.last().titulo, u"Atenção");
    EXPECT_EQ(value(c(), QStringLiteral("SELECT COUNT(*) FROM CERTIFICADO_DIGITAL")).toInt(), 1);
    // A refused deletion picks nothing. The result stays empty until seleciona() sets it to the id
    // of the current certificate.
    EXPECT_FALSE(t.saida());
    t.seleciona();
    EXPECT_EQ(t.saida(), value(c(), QStringLiteral("SELECT ID_CERTIFICADO FROM CERTIFICADO_DIGITAL")).toInt());
}

TEST_F(EnvioTela, ProcessarTudoValidatesGeneratesSignsAndSendsWithoutSuccessMessages)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("xmlsec1"));
    // The certificate is stored and its password remembered before the panel opens, so the panel
    // has both when it loads the client.
    registraA1();
    auto p = abrePainel();
    EXPECT_TRUE(p->EnviaEventoeSocial);
    EXPECT_EQ(p->mProcessarTudo->text(), u"Processar Tudo (Valida, Gera, Assina e Envia)");
    const int id = gerado(*p);
    int etapas = 0;
    // Validation and generation are replaced by a counter, since gerado() supplies a row that is
    // already generated. Signing and sending remain the real steps, and the counter shows that the
    // hook ran once for each "Processar Tudo".
    TfrmeSocial::validaEGeraProcessarTudo() = [&](TfrmeSocial&) { ++etapas; };
    processaTudoComEnvio(*p);
    EXPECT_EQ(etapas, 1);
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(campo(id, "SITUACAO"), eSocial::kXmlEnviado);
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_LOTE"), kLote);
    EXPECT_TRUE(p->mmoRetorno->toPlainText().contains(QStringLiteral("Identificador do Lote: ") + kLote));
    primeiroEnvioNoXmlsec1();

    // A client that does not send: validation and generation only.
    exec(c(), QStringLiteral("UPDATE CLIENTE SET ESOCIAL_ENVIAR_AO_GOVERNO = 0"));
    // The update changed the database alone. Selecting the client again makes the open panel take
    // the option and change the menu's text.
    p->Proc_SelCliente();
    EXPECT_EQ(p->mProcessarTudo->text(), u"Processar Tudo (Valida e Gera)");
    p->mProcessarTudo->trigger();
    // The second run reaches the hook, raising the count from 1 to 2, while the request count
    // stays at 1 because nothing more is sent.
    EXPECT_EQ(etapas, 2);
    EXPECT_EQ(servico->pedidos().size(), 1);
}

TEST_F(EnvioTela, TheSingleStepCommandsShowTheirMessagesAndAStorageFailureIsLogged)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("xmlsec1"));
    registraA1();
    auto p = abrePainel();
    // Nothing ticked.
    dialogos->mostrados.clear();
    // The page has no rows yet, so each command stops at its own selection check. The three texts
    // are expected in the order of the commands.
    p->pcEventos->setCurrentIndex(0);
    p->pmAssinarXML->trigger();
    p->pmEnviareSocial->trigger();
    p->bbMonitorar->click();
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Favor selecionar pelo menos um evento para a assinatura."),
            QStringLiteral("Favor selecionar pelo menos um evento para o envio."),
            QStringLiteral("Favor selecionar pelo menos um evento para a monitoração.") }));

    const int id = gerado(*p);
    p->AtualizaRegistros();
    dialogos->mostrados.clear();
    p->pmAssinarXML->trigger();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Evento(s) s-2220 assinados com sucesso !!!") });
    // Signing moves the row to the state in which it waits to be sent, which the send further down
    // starts from.
    EXPECT_EQ(campo(id, "SITUACAO"), eSocial::kXmlAEnviar);

    // The batch id cannot be stored: the send fails, says so and is logged.
    exec(c(), QStringLiteral("CREATE EXCEPTION E_TESTE_ENVIO 'falha de teste'"));
    // The exception has to exist before a trigger can name it. IS DISTINCT FROM treats NULL as a
    // value, so a change from NULL to the batch id raises the exception, where a plain <> would
    // give unknown and let it pass. Updates that leave the batch id alone still succeed, so the
    // error state can be written.
    exec(c(),
        QStringLiteral(
            "CREATE TRIGGER T_TESTE_ENVIO FOR ES1_EVENTOS_S_2220 BEFORE UPDATE AS BEGIN "
            "IF (NEW.MENSAGERIA_NR_LOTE IS DISTINCT FROM OLD.MENSAGERIA_NR_LOTE) THEN EXCEPTION E_TESTE_ENVIO; END"));
    servico->roteiro(acaoSoap(Servico::Envio),
        { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
    // The old log is removed so that the text found later must come from this send.
    QFile::remove(Geral::ArquivoErros());
    dialogos->mostrados.clear();
    p->pmEnviareSocial->trigger();
    const QStringList t = dialogos->textos();
    // The cause comes first and the summary for the event type second. Both are read by index, so
    // a different count ends the test.
    ASSERT_EQ(t.size(), 2) << t.join(u'|').toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("falha de teste")));
    EXPECT_EQ(t[1], u"Um ou mais eventos S-2220 não puderam ser enviados !!!");
    EXPECT_EQ(campo(id, "SITUACAO"), eSocial::kErroNoEnvio);
    // The service accepted the batch but the row could not keep its id. The panel's return text
    // and the error log are therefore checked for it, so that the operator can still find the
    // batch.
    EXPECT_TRUE(p->mmoRetorno->toPlainText().contains(kLote));
    primeiroEnvioNoXmlsec1();
    QFile log(Geral::ArquivoErros());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    EXPECT_TRUE(texto.contains("falha de teste"));
    EXPECT_TRUE(texto.contains(kLote.toLatin1()));
}

TEST_F(EnvioTela, TheQueriesLeaveAnAuthorisedRowAloneAndNeedAReceipt)
{
    registraA1();
    auto p = abrePainel();
    // This row has both a receipt and an event id, so neither query lacks data. What holds them
    // back is its authorised status.
    const int autorizado = evento(Evento::S2220,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
            { QStringLiteral("MENSAGERIA_NR_RECIBO"), kRecibo },
            { QStringLiteral("MENSAGERIA_NR_EVENTO"), QStringLiteral("ID1") } });
    const int semRecibo = evento(Evento::S2220,
        { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote },
            { QStringLiteral("MENSAGERIA_NR_EVENTO"), QStringLiteral("ID2") } });
    dialogos->mostrados.clear();

    selecionaLinha(*p, autorizado);
    p->mConsultarIdEvento->trigger();
    p->mConsultarRecibo->trigger();
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();

    selecionaLinha(*p, semRecibo);
    p->mConsultarRecibo->trigger();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Número do Recibo não encontrado nesse evento.") });
    // Covers the three commands above: the two on the authorised row and the receipt query that
    // was refused for want of a receipt.
    EXPECT_TRUE(servico->pedidos().isEmpty());

    // The id query of the open row reaches the service and stores the answer.
    servico->roteiro(acaoSoap(Servico::DownloadPorId),
        { { 200,
            Servico_::retornoDownload(201, QStringLiteral("Solicitação processada com sucesso."),
                { { QStringLiteral("ID2"), 201, QStringLiteral("Sucesso."), kRecibo, {} } }) } });
    // The queued answer names ID2, the event number given to this row, and carries the receipt the
    // row lacks.
    selecionaLinha(*p, semRecibo);
    p->mConsultarIdEvento->trigger();
    EXPECT_EQ(servico->pedidos().size(), 1);
    EXPECT_EQ(campo(semRecibo, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_TRUE(p->mmoRetorno->toPlainText().startsWith(QStringLiteral("### CONSULTA PROTOCOLO ###")));
}

TEST_F(EnvioTela, MonitoringAsksBeforeAnOldDateAndRefusesAClientThatDoesNotSend)
{
    registraA1();
    auto p = abrePainel();
    evento(Evento::S2220, { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote } });
    p->pcEventos->setCurrentIndex(0);
    p->AtualizaRegistros();
    // A fixed date years back is past the three month limit on whatever day the test runs, so the
    // question is sure to come.
    p->edtDataS2220->setText(QStringLiteral("10/01/2022"));
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    p->bbMonitorar->click();
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(dialogos->mostrados[0].texto,
        u"A data a processar do evento S-2220 é superior a 3 meses.\nA partir de 10/01/2022.\nO processo pode se "
        u"tornar lento.\nConfirma mesmo assim ?");
    // Answering No ends the command before the service is contacted, although a ticked row with a
    // batch id is waiting.
    EXPECT_TRUE(servico->pedidos().isEmpty());

    // The panel is not told of this change, yet the next monitoring has to refuse. The date field
    // still holds 2022, so Yes is queued to keep the date question from ending the command first.
    exec(c(), QStringLiteral("UPDATE CLIENTE SET ESOCIAL_ENVIAR_AO_GOVERNO = 0"));
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    p->bbMonitorar->click();
    EXPECT_TRUE(dialogos->mostrou(eSocial::kClienteNaoEnvia)) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(servico->pedidos().isEmpty());
}

TEST_F(EnvioTela, ThePanelAsksAStoredlessCertificatesPasswordOncePerRun)
{
    registraCertificado();
    registraA1();
    // registraA1() has just remembered the password. Forgetting it leaves a registered certificate
    // whose password has to be asked for.
    eSocial::esqueceSenhasLembradas(); // a new program run
    int perguntas = 0;
    std::optional<QString> resposta;
    // Built here and not through abrePainel(), whose question function gives no answer and counts
    // nothing. The counting one has to be in place before show(), since the first question comes
    // during opening.
    auto p = std::make_unique<TfrmeSocial>(*dm);
    p->pedeSenhaCertificado = [&](const QString& descricao) {
        ++perguntas;
        EXPECT_EQ(descricao, u"EMPRESA TESTE LTDA");
        return resposta;
    };
    p->show();
    QApplication::processEvents();
    EXPECT_EQ(perguntas, 1);
    // The certificate stays registered in the database, but without a password the panel's
    // component does not load it.
    EXPECT_TRUE(p->eSocial.listarCertificados().isEmpty());
    // Cancelled: not asked again at every reload.
    p->Proc_SelCliente();
    p->Proc_SelCliente();
    EXPECT_EQ(perguntas, 1);
    // Given through the picker's button: kept for the run.
    resposta = QString::fromLatin1(kSenha);
    // The picker is modal and would hold the click until closed, so its handler is set beforehand.
    // It rejects the picker, which means no new choice is made and the password question concerns
    // the current certificate.
    quandoAbrir<TfrmCertificado>([](TfrmCertificado& t) { t.reject(); });
    dialogos->mostrados.clear();
    p->bbSelecionaCertificadoClick();
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    // The button asks again although the question was cancelled before, which takes the count from
    // 1 to 2. The reload that follows must not raise it to 3.
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(p->eSocial.listarCertificados(), QStringList { QStringLiteral("EMPRESA TESTE LTDA") });
    p->Proc_SelCliente();
    EXPECT_EQ(perguntas, 2);
}

TEST_F(EnvioTela, TheMainRoadSignsSendsMonitorsToAuthorisedAndQueriesByReceipt)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("xmlsec1"));
    registraA1();
    auto p = abrePainel();
    const int id = gerado(*p);
    p->pcEventos->setCurrentIndex(0);
    p->AtualizaRegistros();
    servico->roteiro(acaoSoap(Servico::Envio),
        { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
    p->pmAssinarXML->trigger();
    p->pmEnviareSocial->trigger();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Evento(s) s-2220 Enviados com sucesso !!!")))
        << dialogos->textos().join(u'|').toStdString();
    // The monitoring below needs a row that was really sent, so another state ends the test here.
    ASSERT_EQ(campo(id, "SITUACAO"), eSocial::kXmlEnviado);
    primeiroEnvioNoXmlsec1();

    // The event's id comes from the signed XML the panel stored, because the scripted answers have
    // to name the very event that was sent.
    const QString idEvt = zk::esocial::idDoEvento(campo(id, "ARQUIVO_XML_ASSINADO").toUtf8());
    // Two answers are used in order: 101 says the batch is still waiting, 201 brings the event's
    // result. A single click has to end with the row authorised, so the panel must ask again after
    // the first answer.
    servico->roteiro(acaoSoap(Servico::Consulta),
        { { 200, Servico_::retornoConsulta(101, QStringLiteral("Lote aguardando processamento."), kLote, {}, 30) },
            { 200,
                Servico_::retornoConsulta(201, QStringLiteral("Lote processado com sucesso."), kLote,
                    { { idEvt, 201, QStringLiteral("Sucesso."), kRecibo, {} } }) } });
    dialogos->respostas.enqueue(Dialogos::Botao::Sim); // the old monitoring date
    p->bbMonitorar->click();
    EXPECT_EQ(campo(id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_PROTOCOLO"), kLote);
    EXPECT_EQ(campo(id, "PROCESSADO"), u"S");

    // The government's copy by its receipt (the row not yet shown as authorised).
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET MENSAGERIA_STATUS_EVENTO = NULL WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), id } });
    servico->roteiro(acaoSoap(Servico::DownloadPorRecibo),
        { { 200,
            Servico_::retornoDownload(201, QStringLiteral("Solicitação processada com sucesso."),
                { { idEvt, 201, QStringLiteral("Sucesso."), kRecibo, {} } }) } });
    // The send and the batch queries are already in the list, so the receipt query is measured as
    // one more than the count so far.
    const int antes = servico->pedidos().size();
    // Selecting reloads the list, which brings in the cleared status. With the authorised status
    // still shown, the query would be skipped without a request.
    selecionaLinha(*p, id);
    p->mConsultarRecibo->trigger();
    EXPECT_EQ(servico->pedidos().size(), antes + 1);
    EXPECT_EQ(campo(id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_TRUE(value(c(), QStringLiteral("SELECT HISTORICO FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO = :I"),
        { { QStringLiteral("I"), id } })
                    .toString()
                    .contains(QStringLiteral("Operação: CONSULTA DE RECIBO")));
}

// A new installation: the operator's schema folder was never filled, so
// signing (like generating) takes the schemas the program ships.
TEST_F(EnvioTela, SigningTakesTheProgramsSchemasWhenTheConfiguredFolderIsEmpty)
{
    registraA1();
    // The folder exists but holds no schemas. It is removed when the variable goes out of scope,
    // after the panel declared below it.
    QTemporaryDir vazia;
    exec(c(), QStringLiteral("UPDATE PARAMETROS SET ESOCIAL_DIR_ESQUEMAS = :P"),
        { { QStringLiteral("P"), vazia.path() } });
    auto p = abrePainel();
    // The program's folder is set on a panel that is already open, so the configuration has to run
    // again to take it into account.
    p->PastaEsquemasPrograma = zktest::esocial::pastaEsquemas();
    ASSERT_TRUE(p->Configuracao_eSocial());
    const int id = gerado(*p);
    p->pcEventos->setCurrentIndex(0);
    p->AtualizaRegistros();
    p->pmAssinarXML->trigger();
    EXPECT_EQ(campo(id, "ASSINADO"), u"S") << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Evento(s) s-2220 assinados com sucesso !!!")))
        << dialogos->textos().join(u'|').toStdString();
}

// A new database, its parameters saved, a medical record saved and its event
// sent from the panel: the event carries the environment the panel shows and
// sends to, so the stand-in service receives it.
TEST_F(EnvioTela, ANewDatabaseSavedParametersAndTheSendAgreeOnTheEnvironment)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("xmlsec1"));
    registraTelasESocial();
    // A client whose S-2220 events validate: its eSocial group, the
    // employee's S-2240 on its way, a formatted PCMSO and a mapped exam.
    exec(c(), QStringLiteral("UPDATE CLIENTE SET GRUPO_ESOCIAL = 2 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    zktest::insereLinha(c(), QStringLiteral("ES1_EVENTOS_S_2240"),
        { { QStringLiteral("ID_EVENTO"), nextId(c(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")) },
            { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ID_EMPREGADO"), s.empregado },
            { QStringLiteral("GERADO"), QStringLiteral("S") } });
    zktest::makeTipoExame(c(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
    zktest::insereLinha(c(), QStringLiteral("PCMSO"),
        { { QStringLiteral("ID_PCMSO"), nextId(c(), QStringLiteral("CODIGO_PCMSO")) },
            { QStringLiteral("ID_CLIENTE"), s.cliente }, { QStringLiteral("ANO_BASE"), 2026 },
            { QStringLiteral("DATA_INICIO"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)) },
            { QStringLiteral("DATA_FIM"), QDateTime(QDate(2026, 12, 31), QTime(0, 0)) } });
    zktest::makeAgenteGrupo(
        c(), zktest::makeGrupo(c(), s.cliente, s.setor, s.funcao, 2026), QStringLiteral("09.01.001"));

    // A new database and the login's reading of it.
    EXPECT_EQ(value(c(), QStringLiteral("SELECT FIRST 1 ES1_TIPO_AMBIENTE FROM PARAMETROS_GERAIS")).toInt(), 1);
    // The data module keeps its own copy of the environment. The database and this copy are
    // checked before and after the parameters are saved, so a save that changed either one would
    // show.
    dm->carregaAmbienteeSocial();
    EXPECT_EQ(dm->Tipo_Ambiente_eSocial, 1);

    // The parameters saved.
    {
        // The form lives in its own block and is closed before the panel opens, as it would be for
        // an operator.
        TfrmParametros frm(*dm);
        // The warning periods a new database leaves for the operator.
        for (const auto& [campo, dias] : { std::pair { "G.ESOCIAL_AVISAR_DIAS_ANTES", 10 },
                 std::pair { "G.PGR_AVISAR_DIAS_ANTES", 10 }, std::pair { "G.PCMSO_AVISAR_DIAS_ANTES", 20 } }) {
            auto* caixa = qobject_cast<QSpinBox*>(frm.campo(QLatin1String(campo)));
            // A field that is missing or is no longer a spin box gives a null pointer, which has
            // to end the test before the value is set.
            ASSERT_TRUE(caixa) << campo;
            caixa->setValue(dias);
        }
        frm.bbGravaClick();
        ASSERT_EQ(frm.result(), int(QDialog::Accepted)) << dialogos->textos().join(u'|').toStdString();
    }
    EXPECT_EQ(value(c(), QStringLiteral("SELECT FIRST 1 ES1_TIPO_AMBIENTE FROM PARAMETROS_GERAIS")).toInt(), 1);
    EXPECT_EQ(dm->Tipo_Ambiente_eSocial, 1);
    EXPECT_EQ(dm->Tipo_Ambiente_eSocial_Desc, QStringLiteral("PRODUÇÃO (Oficial)"));

    // A medical record saved: its S-2220 built through the record save's service.
    const int ficha = zktest::makeRecord(c(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    // The exam has to be in the record before the event is built from it. Its code AUD is the one
    // mapped above.
    zktest::makeExameFicha(c(), ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
    // The function is looked up by key and may be empty, so it is checked before the call.
    const auto gera = Servicos::servico<ServicosEventos::GeraEventoS2220>(ServicosEventos::kGeraEventoS2220);
    ASSERT_TRUE(gera);
    ASSERT_TRUE(gera(c(), s.cliente, s.empregado, ficha));
    const int id = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
        { { QStringLiteral("F"),
            ficha } }).toInt();
    // With no row found the value converts to 0, so a positive id proves that the event was
    // created.
    ASSERT_GT(id, 0);
    EXPECT_EQ(value(c(), QStringLiteral("SELECT IDEEVENTO_TPAMB FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"),
                  { { QStringLiteral("I"), id } })
                  .toString()
                  .trimmed(),
        u"1");
    // The event built by the record's service has to be ticked before the panel's command will
    // take it; evento() inserts its rows already ticked.
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :I"),
        { { QStringLiteral("I"), id } });

    registraA1();
    auto p = abrePainel();
    // These folders matter here because the validation and generation hook keeps its default, so
    // the panel works from the layouts and schemas of the source tree.
    p->PastaTX2 = zktest::sourceDir() + QStringLiteral("/TX2");
    p->PastaEsquemasPrograma = zktest::sourceDir() + QStringLiteral("/esocial");
    EXPECT_EQ(p->eSocial.ambiente, 1);
    EXPECT_TRUE(p->lAmbienteTipo->text().contains(QStringLiteral("Produção (Dados Oficiais)")));

    processaTudoComEnvio(*p);
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(value(c(), QStringLiteral("SELECT SITUACAO FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I"),
                  { { QStringLiteral("I"), id } })
                  .toString()
                  .trimmed(),
        eSocial::kXmlEnviado);
    ASSERT_EQ(servico->pedidos().size(), 1);
    // The check is made on the body the service received, so it covers the whole way from the
    // saved parameters to the request and not just the stored event.
    EXPECT_TRUE(servico->pedidos().front().corpo.contains("<tpAmb>1</tpAmb>"));
    primeiroEnvioNoXmlsec1();
}

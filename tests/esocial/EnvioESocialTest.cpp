// Signing, sending, queries and monitoring of the panel's events against a
// real database and the stand-in eSocial service on 127.0.0.1: the states
// and texts each step leaves on the event row and its one history row, the
// refusal of events already authorised or on their way, the engine's errors
// kept on the row, storage failures reported instead of lost, and the
// monitoring's choice of rows and re-query flags.

#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"

#include "AmbienteServico.h"
#include "Amostras.h"
#include "CenarioESocial.h"
#include "esocial/engine/Comunicacao.h"
#include "esocial/engine/MotorESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/CertificadosTeste.h"
#include "support/Construtores.h"
#include "support/ServicoESocialTeste.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;
using Servico_ = zktest::ServicoESocialTeste;
using zk::esocial::acaoSoap;
using zk::esocial::Servico;
using zktest::esocial::kSenha;

namespace {

// Two batch ids that differ in the last digit alone, so a test can tell the first send from the
// second on the event row and in the order of the history text.
const QString kLote1 = QStringLiteral("1.2.202612.0000000000000000001");
const QString kLote2 = QStringLiteral("1.2.202612.0000000000000000002");
const QString kRecibo = QStringLiteral("1.2.0000000000012345678");

// Fixture for the whole path of an event. A test inserts rows with evento or assinado, scripts the
// service's answers, and then runs a signing, sending or query function. Afterwards linha, campo
// and historico show what reached the database, and servico->pedidos() what reached the service.
// The script has to be in place before the run, since the run makes its requests at once.
class EnvioESocialTest : public zktest::esocial::ComServico<zktest::DbTest> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
        // Both client flags are switched on because monitoring throws a ValidationError for a
        // client whose ESOCIAL_ENVIAR_AO_GOVERNO is 0. The test of that refusal turns it off again
        // itself.
        exec(db(),
            QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ESOCIAL_ENVIAR_AO_GOVERNO = 1 "
                           "WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), s.cliente } });
        // A service of its own for every test keeps the request counts and scripted answers of one
        // test out of the next. The engine is prepared after it because it needs the service's
        // address.
        servico = amb->novoServico();
        zktest::esocial::preparaMotor(motor, *amb, *servico, 1000);
    }

    // S-2240 has its own sample and any other kind falls back to the S-2220 one, so the helpers
    // built on this fit these two kinds. A test for a third kind needs a sample here first.
    QByteArray xmlGerado(Evento e)
    {
        return motor.gerarXmlPorTx2(e == Evento::S2240 ? zktest::esocial::tx2S2240() : zktest::esocial::tx2S2220());
    }

    // A ticked, generated event row of the scenario's client.
    int evento(Evento e, QVariantMap campos = {}, int cliente = 0)
    {
        // The counter starts at 100, so the first row of a test gets 101. The number also goes
        // into the employee's name, which lets a test predict the "101 - EMPREGADO 101" of the
        // result lists.
        const int id = ++proximo;
        const QString xml = QString::fromUtf8(xmlGerado(e));
        // The defaults make a row that signing and monitoring both accept: ticked, generated, and
        // dated 2026-03-10, which is after the 2026-01-01 the monitoring tests start from. A
        // cliente of 0 stands for the scenario's client.
        const QVariantMap padrao
            = { { eSocial::chaveEvento(e), id }, { QStringLiteral("ID_CLIENTE"), cliente ? cliente : s.cliente },
                  { QStringLiteral("ID_EMPREGADO"), s.empregado },
                  { QStringLiteral("NOME_EMPREGADO"), QStringLiteral("EMPREGADO %1").arg(id) },
                  { QStringLiteral("SELECAO"), 1 }, { QStringLiteral("GERADO"), QStringLiteral("S") },
                  { QStringLiteral("SITUACAO"), QStringLiteral("A ENVIAR") },
                  { QStringLiteral("ARQUIVO_XML_GERADO"), xml }, { QStringLiteral("ARQUIVO_XML_A_ASSINAR"), xml },
                  { e == Evento::S2240 ? QStringLiteral("INIEXPRISCO_DTINICONDICAO") : QStringLiteral("ASO_DTASO"),
                      QDateTime(QDate(2026, 3, 10), QTime(0, 0)) } };
        // Defaults fill only the columns the caller left out. A key given with a null or empty
        // value counts as given, which is how a test can insert a row without a sending time.
        for (auto it = padrao.cbegin(); it != padrao.cend(); ++it)
            if (!campos.contains(it.key()))
                campos.insert(it.key(), it.value());
        zktest::insereLinha(db(), eSocial::tabelaEvento(e), campos);
        return id;
    }

    // An event already signed (ready to send).
    int assinado(Evento e, QVariantMap campos = {})
    {
        // The engine really signs the sample, so the row carries a signature that the service can
        // check on arrival. These two columns overwrite whatever the caller passed for them.
        campos.insert(QStringLiteral("ARQUIVO_XML_ASSINADO"), QString::fromUtf8(motor.assinarEvento(xmlGerado(e))));
        campos.insert(QStringLiteral("ASSINADO"), QStringLiteral("S"));
        return evento(e, campos);
    }

    // The Id of the row's signed XML: the one its answers name.
    QString idAssinado(Evento e, int id)
    {
        return zk::esocial::idDoEvento(campo(e, id, "ARQUIVO_XML_ASSINADO").toUtf8());
    }

    // A missing row is a recorded failure, not a crash: the empty record lets the remaining
    // expectations run, where front() on an empty vector would be undefined.
    QSqlRecord linha(Evento e, int id)
    {
        const auto r = rows(db(),
            QStringLiteral("SELECT * FROM %1 WHERE %2 = :K").arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("K"), id } });
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? QSqlRecord() : r.front();
    }
    // Trimmed text in which NULL and an empty string look alike. Where the difference matters, the
    // tests ask linha() and isNull() instead.
    QString campo(Evento e, int id, const char* c)
    {
        return linha(e, id).value(QString::fromLatin1(c)).toString().trimmed();
    }

    // The history table is the event table's name plus _HIST, and it points back through
    // ID_CODIGO_EVENTO whatever the key of the event table is called.
    std::vector<QSqlRecord> historico(Evento e, int id)
    {
        return rows(db(),
            QStringLiteral("SELECT * FROM %1_HIST WHERE ID_CODIGO_EVENTO = :K ORDER BY ID_HISTORICO")
                .arg(eSocial::tabelaEvento(e)),
            { { QStringLiteral("K"), id } });
    }

    // Answers are queued per SOAP action and used in the order given, one for each request, so a
    // send cannot use up an answer meant for a query.
    void roteiroEnvio(const QList<Servico_::Resposta>& r) { servico->roteiro(acaoSoap(Servico::Envio), r); }
    void roteiroConsulta(const QList<Servico_::Resposta>& r) { servico->roteiro(acaoSoap(Servico::Consulta), r); }
    static Servico_::Resposta envioOk(const QString& lote)
    {
        return { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), lote) };
    }
    // codigo is the status of the batch; each event in the list carries a status of its own. The
    // batch id in the answer is kLote1 in all cases, so rows queried with this helper should hold
    // that one.
    static Servico_::Resposta consulta(const QList<Servico_::EventoRetorno>& eventos, int codigo = 201)
    {
        return { 200,
            Servico_::retornoConsulta(codigo, QStringLiteral("Lote processado com sucesso."), kLote1, eventos) };
    }

    // The ticked rows are read at the moment of the call, so changing SELECAO beforehand decides
    // what travels. The 7 is the user that the history row must show in USUARIO.
    eSocial::ResultadoRun envia(Evento e)
    {
        return eSocial::EnviarESocial(db(), motor, e, s.cliente, eSocial::eventosMarcados(db(), e, s.cliente), 7);
    }
    eSocial::ResultadoRun assina(Evento e)
    {
        return eSocial::AssinaXML(db(), motor, e, s.cliente, eSocial::eventosMarcados(db(), e, s.cliente));
    }

    // Makes the database refuse a write under a chosen condition, to imitate a storage failure.
    // The exception and the trigger have fixed names, so a test that calls this twice has to drop
    // both in between.
    void falhaQuando(const QString& tabela, const QString& quando, const QString& condicao)
    {
        exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_ENVIO 'falha de teste'"));
        exec(db(),
            QStringLiteral("CREATE TRIGGER T_TESTE_ENVIO FOR %1 %2 AS BEGIN IF (%3) THEN EXCEPTION E_TESTE_ENVIO; END")
                .arg(tabela, quando, condicao));
    }

    zktest::CenarioESocial s;
    std::unique_ptr<Servico_> servico;
    zk::esocial::MotorESocial motor;
    int proximo = 100;
};

} // namespace

// Four rows cover the choice and the outcome: one good, one not generated, one not ticked, and one
// whose XML is cut short so that the signer fails on it.
TEST_F(EnvioESocialTest, SigningSignsTheTickedGeneratedRowsAndAFailureKeepsTheSignersErrorAndTheEarlierSignature)
{
    const int bom
        = evento(Evento::S2220, { { QStringLiteral("MOTIVO_INVALIDACAO"), QStringLiteral("validação antiga") } });
    const int naoGerado = evento(Evento::S2220, { { QStringLiteral("GERADO"), QStringLiteral("N") } });
    const int semMarca = evento(Evento::S2220, { { QStringLiteral("SELECAO"), 0 } });
    // The old signature and the old reason are planted on purpose. A failed signing has to replace
    // the reason with the signer's error but must not wipe the signature that was there before.
    const int quebrado = evento(Evento::S2220,
        { { QStringLiteral("ARQUIVO_XML_A_ASSINAR"), QStringLiteral("<evento sem fim") },
            { QStringLiteral("ARQUIVO_XML_ASSINADO"), QStringLiteral("<assinado-antes/>") },
            { QStringLiteral("MOTIVO_INVALIDACAO"), QStringLiteral("validação antiga") } });

    const eSocial::ResultadoRun r = assina(Evento::S2220);

    // marcados counts ticked rows: bom, naoGerado and quebrado give 3. processados leaves out the
    // one not generated and still includes the one that failed, which gives 2.
    EXPECT_EQ(r.marcados, 3);
    EXPECT_EQ(r.processados, 2);
    ASSERT_EQ(r.falhas.size(), 1);
    // Both %1 are filled by the one arg call, because evento builds the name from the same number.
    EXPECT_TRUE(r.falhas[0].startsWith(QStringLiteral("%1 - EMPREGADO %1: ").arg(quebrado)))
        << r.falhas[0].toStdString();
    EXPECT_EQ(campo(Evento::S2220, bom, "SITUACAO"), eSocial::kXmlAEnviar);
    EXPECT_EQ(campo(Evento::S2220, bom, "ASSINADO"), u"S");
    // Read through linha, since a successful signing must set the old reason to NULL and campo
    // could not tell that from an empty text.
    EXPECT_TRUE(linha(Evento::S2220, bom).value(QStringLiteral("MOTIVO_INVALIDACAO")).isNull());
    EXPECT_TRUE(campo(Evento::S2220, bom, "ARQUIVO_XML_ASSINADO").contains(QStringLiteral("<Signature")));
    // The signer's own error, not what an earlier validation left.
    EXPECT_EQ(campo(Evento::S2220, quebrado, "SITUACAO"), eSocial::kXmlComProblemas);
    EXPECT_EQ(campo(Evento::S2220, quebrado, "ASSINADO"), u"N");
    const QString motivo = campo(Evento::S2220, quebrado, "MOTIVO_INVALIDACAO");
    EXPECT_FALSE(motivo.contains(QStringLiteral("validação antiga")));
    EXPECT_TRUE(motivo.contains(QStringLiteral("XML"))) << motivo.toStdString();
    EXPECT_EQ(campo(Evento::S2220, quebrado, "ARQUIVO_XML_ASSINADO"), u"<assinado-antes/>");
    for (int id : { naoGerado, semMarca }) {
        EXPECT_TRUE(campo(Evento::S2220, id, "ASSINADO").isEmpty());
        EXPECT_TRUE(linha(Evento::S2220, id).value(QStringLiteral("ARQUIVO_XML_ASSINADO")).isNull());
    }
    // Nothing ticked: the caller's message, nothing done.
    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0"));
    EXPECT_EQ(assina(Evento::S2220).marcados, 0);
}

// An event may go out as an original unless it is authorised, holds a receipt, or has a batch id
// without an answer. Sending it again in those states could register it twice, so signing and
// sending both refuse it.
TEST_F(EnvioESocialTest, AnAuthorisedOrUnansweredEventIsRefusedForAnOriginalSignatureAndSend)
{
    const int autorizado = assinado(Evento::S2220,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
            { QStringLiteral("MENSAGERIA_NR_RECIBO"), kRecibo }, { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 } });
    // A batch id with no status means that the government has not answered yet. This is the state
    // a successful send leaves behind.
    const int emProcesso = assinado(Evento::S2220, { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 } });
    const int soRecibo = assinado(Evento::S2220, { { QStringLiteral("MENSAGERIA_NR_RECIBO"), kRecibo } });
    // It has a batch id as well, but the rejection closes that batch, so this row may be signed
    // and sent again.
    const int rejeitado = assinado(Evento::S2220,
        { { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kRejeitado },
            { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 } });
    // One answer is enough: of the four ticked rows, three are refused before any request is made.
    roteiroEnvio({ envioOk(kLote2) });

    const eSocial::ResultadoRun a = assina(Evento::S2220);
    const eSocial::ResultadoRun r = envia(Evento::S2220);

    const QStringList esperados = { QStringLiteral("%1 - EMPREGADO %1").arg(autorizado),
        QStringLiteral("%1 - EMPREGADO %1").arg(emProcesso), QStringLiteral("%1 - EMPREGADO %1").arg(soRecibo) };
    // Refused rows are listed apart from failures, and in the order in which they were inserted.
    // Signing must name the same three as sending.
    EXPECT_EQ(a.recusados, esperados);
    EXPECT_EQ(r.recusados, esperados);
    EXPECT_EQ(servico->pedidos().size(), 1); // only the rejected event travelled again
    EXPECT_EQ(campo(Evento::S2220, rejeitado, "MENSAGERIA_NR_LOTE"), kLote2);
    // A refusal leaves no trace: the situation stays as inserted and no history row appears.
    for (int id : { autorizado, emProcesso, soRecibo }) {
        EXPECT_EQ(campo(Evento::S2220, id, "SITUACAO"), u"A ENVIAR");
        EXPECT_TRUE(historico(Evento::S2220, id).empty());
    }
}

TEST_F(EnvioESocialTest, TwoSendsOfOneEventLeaveTwoSendBlocksAndTheSecondBatchId)
{
    for (Evento e : { Evento::S2220, Evento::S2240 }) {
        SCOPED_TRACE(eSocial::nomeEvento(e).toStdString());
        // The request count below must start from zero for the second kind, hence a new service.
        // The engine still holds the old address and has to be pointed at the new one.
        servico = amb->novoServico();
        motor.enderecos = zktest::esocial::enderecos(*servico);
        exec(db(), QStringLiteral("UPDATE %1 SET SELECAO = 0").arg(eSocial::tabelaEvento(e)));
        const int id = assinado(e);
        // Taken from linha and not from campo, because the comparison below is byte for byte and a
        // trim could change the text.
        const QByteArray enviado = linha(e, id).value(QStringLiteral("ARQUIVO_XML_ASSINADO")).toString().toUtf8();
        roteiroEnvio({ envioOk(kLote1), envioOk(kLote2) });

        // One second of slack, so that a fraction of a second lost in storage cannot make the
        // sending time look earlier than the start of the test.
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
        eSocial::ResultadoRun r = envia(e);
        EXPECT_FALSE(r.falhou()) << r.falhas.join(u'\n').toStdString();
        EXPECT_EQ(campo(e, id, "SITUACAO"), eSocial::kXmlEnviado);
        EXPECT_EQ(campo(e, id, "ENVIADO"), u"S");
        EXPECT_EQ(campo(e, id, "MENSAGERIA_NR_LOTE"), kLote1);
        EXPECT_GE(linha(e, id).value(QStringLiteral("MENSAGERIA_DATA_HORA_ENVIO")).toDateTime(), antes);
        EXPECT_TRUE(r.retorno.startsWith(QStringLiteral("### Evento: %1 ###\r\nIdentificador do Lote: %2\r\n"
                                                        "Mensagem de Retorno: Lote Recebido com Sucesso.\r\n")
                                             .arg(eSocial::nomeEvento(e), kLote1)))
            << r.retorno.toStdString();
        // The signed bytes as stored, untouched, inside the batch.
        ASSERT_EQ(servico->pedidos().size(), 1);
        ASSERT_EQ(servico->pedidos()[0].eventos.size(), 1);
        // The XML declaration is removed from the expected bytes because it may stand only at the
        // start of a document, and here the event is nested inside the batch. Any other change
        // would break the signature.
        EXPECT_EQ(servico->pedidos()[0].eventos[0], zk::esocial::semDeclaracao(enviado));
        EXPECT_TRUE(servico->pedidos()[0].problemas.isEmpty())
            << servico->pedidos()[0].problemas.join(u'\n').toStdString();

        // The government rejected it; it is corrected and sent again.
        exec(db(),
            QStringLiteral("UPDATE %1 SET MENSAGERIA_STATUS_EVENTO = 'REJEITADO' WHERE %2 = :K")
                .arg(eSocial::tabelaEvento(e), eSocial::chaveEvento(e)),
            { { QStringLiteral("K"), id } });
        // Without the rejection set just above, this call would refuse the event: it would have a
        // batch id and no answer.
        r = envia(e);
        EXPECT_FALSE(r.falhou());
        EXPECT_EQ(campo(e, id, "MENSAGERIA_NR_LOTE"), kLote2);
        // The status has to be cleared together with the new batch id. If REJEITADO stayed, the
        // event would look free to be sent once more while the second batch is still open.
        EXPECT_TRUE(campo(e, id, "MENSAGERIA_STATUS_EVENTO").isEmpty()); // no answer to the new batch yet

        // The second send extends the existing history row and does not add another. The text then
        // holds two blocks, oldest first, each closed by its own dashed line.
        const auto h = historico(e, id);
        ASSERT_EQ(h.size(), 1u);
        EXPECT_EQ(h[0].value(QStringLiteral("OPERACAO")).toString(), u"ENVIO");
        EXPECT_EQ(h[0].value(QStringLiteral("USUARIO")).toInt(), 7);
        const QString texto = h[0].value(QStringLiteral("HISTORICO")).toString();
        EXPECT_EQ(texto.count(QStringLiteral("### Evento: ")), 2);
        EXPECT_LT(texto.indexOf(kLote1), texto.indexOf(kLote2));
        EXPECT_EQ(texto.count(QStringLiteral("\r----------")), 2);
        EXPECT_TRUE(texto.contains(QStringLiteral("\rData: ")));
        const QVariant final = h[0].value(QStringLiteral("HISTORICO_FINAL"));
        // The two kinds differ here: S-2240 keeps the latest block alone in HISTORICO_FINAL, while
        // S-2220 leaves that column NULL.
        if (e == Evento::S2240) {
            EXPECT_TRUE(final.toString().contains(kLote2));
            EXPECT_FALSE(final.toString().contains(kLote1));
        } else {
            EXPECT_TRUE(final.isNull());
        }
    }
}

TEST_F(EnvioESocialTest, AFailedSendMarksTheEventWithTheTransportsErrorAndWritesNoBatch)
{
    // The cases follow a failure from the inside out. A SOAP fault gives its own text even under
    // HTTP 500; a 500 without a fault gives the bare status; an HTTP 200 whose batch code is 402
    // gives its occurrences, with "143|Assinatura inválida." shown as "143 - Assinatura
    // inválida."; and an answer held back too long gives the time-out.
    const struct {
        const char* nome;
        Servico_::Resposta resposta;
        const char* trecho;
    } casos[] = {
        { "SOAP fault", { 500, Servico_::falha(QStringLiteral("s:Client"), QStringLiteral("Requisição inválida")) },
            "Código 500: O eSocial devolveu uma falha SOAP: Requisição inválida" },
        { "HTTP 500", { 500, QByteArrayLiteral("<html>erro interno</html>") },
            "Código 500: O eSocial respondeu com o status HTTP 500." },
        { "batch refused",
            { 200,
                Servico_::retornoEnvio(
                    402, QStringLiteral("Lote com erro."), {}, { QStringLiteral("143|Assinatura inválida.") }) },
            "143 - Assinatura inválida." },
        // Last: the service is still asleep on it afterwards.
        { "time-out", { 200, Servico_::retornoEnvio(201, QStringLiteral("ok"), kLote1), 2500 }, "tempo limite" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Unticks the rows of the earlier cases. Otherwise they could be picked up too, take the
        // one scripted answer, and spoil the count of a single failure.
        exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0"));
        const int id
            = assinado(Evento::S2220, { { QStringLiteral("MOTIVO_INVALIDACAO"), QStringLiteral("validação antiga") } });
        roteiroEnvio({ c.resposta });
        const eSocial::ResultadoRun r = envia(Evento::S2220);
        ASSERT_EQ(r.falhas.size(), 1);
        EXPECT_EQ(campo(Evento::S2220, id, "SITUACAO"), eSocial::kErroNoEnvio);
        EXPECT_EQ(campo(Evento::S2220, id, "ENVIADO"), u"N");
        const QString motivo = campo(Evento::S2220, id, "MOTIVO_INVALIDACAO");
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.trecho))) << motivo.toStdString();
        EXPECT_FALSE(motivo.contains(QStringLiteral("validação antiga")));
        // No batch id may remain after a failure, because a batch id without a status would mark
        // the event as unanswered and block the next send.
        EXPECT_TRUE(campo(Evento::S2220, id, "MENSAGERIA_NR_LOTE").isEmpty());
        EXPECT_TRUE(historico(Evento::S2220, id).empty());
    }
}

// Here the government has accepted the batch but its id cannot be saved on the row. Since that id
// is the way to ask for the answer later, it must survive in the failure, the returned text, the
// reason and the history.
TEST_F(EnvioESocialTest, ABatchIdThatCannotBeStoredFailsTheEventAndStaysInItsHistory)
{
    const int id = assinado(Evento::S2220);
    // The trigger fires only when the batch id changes, so the later update that records the error
    // still gets through. IS DISTINCT FROM is needed because the old value is NULL: with <> the
    // comparison would be unknown and the trigger would stay silent.
    falhaQuando(QStringLiteral("ES1_EVENTOS_S_2220"), QStringLiteral("BEFORE UPDATE"),
        QStringLiteral("NEW.MENSAGERIA_NR_LOTE IS DISTINCT FROM OLD.MENSAGERIA_NR_LOTE"));
    roteiroEnvio({ envioOk(kLote1) });

    const eSocial::ResultadoRun r = envia(Evento::S2220);

    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_TRUE(r.falhas[0].contains(kLote1)) << r.falhas[0].toStdString();
    EXPECT_FALSE(r.errosGravacao.isEmpty());
    EXPECT_TRUE(r.retorno.contains(QStringLiteral("Identificador do Lote: ") + kLote1));
    EXPECT_EQ(campo(Evento::S2220, id, "SITUACAO"), eSocial::kErroNoEnvio);
    EXPECT_TRUE(campo(Evento::S2220, id, "MOTIVO_INVALIDACAO").contains(kLote1));
    const auto h = historico(Evento::S2220, id);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_TRUE(h[0].value(QStringLiteral("HISTORICO")).toString().contains(kLote1));
}

TEST_F(EnvioESocialTest, TwoQueriesOfOneEventLeaveOneHistoryRowWithBothAnswersAndTheLastAsFinal)
{
    const int id = assinado(Evento::S2240, { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 } });
    const QString idEvt = idAssinado(Evento::S2240, id);
    // The first answer rejects the event without a receipt and the second authorises it with one,
    // so every column that depends on the outcome has to change between the two calls.
    roteiroConsulta({ consulta({ { idEvt, 401, QStringLiteral("Evento rejeitado."), QString(),
                          { QStringLiteral("1109|CPF inválido.") } } }),
        consulta({ { idEvt, 201, QStringLiteral("Sucesso."), kRecibo, {} } }) });

    const auto r1 = eSocial::ConsultaEventoPeloLote(db(), motor, Evento::S2240, id, false, kLote1, 7);
    EXPECT_TRUE(r1.errosGravacao.isEmpty());
    EXPECT_EQ(campo(Evento::S2240, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kRejeitado);
    // No receipt: no receipt date.
    EXPECT_TRUE(linha(Evento::S2240, id).value(QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO")).isNull());
    // The monitoring date is written for any answer that names the event, even a rejection, unlike
    // the receipt date checked above it.
    EXPECT_FALSE(linha(Evento::S2240, id).value(QStringLiteral("MENSAGERIA_DT_ULT_MONIT")).isNull());
    EXPECT_NE(campo(Evento::S2240, id, "PROCESSADO"), u"S");

    // Another user than in the first query, 8 instead of 7, to show that the shared history row
    // ends up with the latest one.
    const auto r2 = eSocial::ConsultaEventoPeloLote(db(), motor, Evento::S2240, id, false, kLote1, 8);
    const QSqlRecord l = linha(Evento::S2240, id);
    EXPECT_EQ(l.value(QStringLiteral("MENSAGERIA_STATUS_EVENTO")).toString().trimmed(), eSocial::kAutorizado);
    EXPECT_EQ(l.value(QStringLiteral("MENSAGERIA_NR_RECIBO")).toString().trimmed(), kRecibo);
    EXPECT_EQ(l.value(QStringLiteral("MENSAGERIA_NR_EVENTO")).toString().trimmed(), idEvt);
    EXPECT_EQ(l.value(QStringLiteral("MENSAGERIA_COD_STATUS")).toString().trimmed(), u"201");
    EXPECT_FALSE(l.value(QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO")).isNull());
    EXPECT_FALSE(l.value(QStringLiteral("MENSAGERIA_XML_RETORNO")).toString().isEmpty());
    // evento and assinado set GERADO and ASSINADO only. An authorised batch query completes the
    // other three, since an event with a receipt must have passed through all the steps.
    for (const char* f : { "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO" })
        EXPECT_EQ(l.value(QString::fromLatin1(f)).toString().trimmed(), u"S") << f;
    EXPECT_TRUE(r2.retorno.startsWith(QStringLiteral("### CONSULTA PROTOCOLO ###\r\nNúmero do Protocolo: ") + kLote1));
    EXPECT_TRUE(r2.retorno.contains(QStringLiteral("\r\n    Evento: 1\r\n    Id Evento: ") + idEvt
        + QStringLiteral("\r\n    Número Recibo: ") + kRecibo + QStringLiteral("\r\n    Código de Status: 201\r\n")));
    EXPECT_FALSE(r2.xmlRetornado.isEmpty());

    const auto h = historico(Evento::S2240, id);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].value(QStringLiteral("OPERACAO")).toString(), u"MONITOR");
    EXPECT_EQ(h[0].value(QStringLiteral("USUARIO")).toInt(), 8);
    const QString texto = h[0].value(QStringLiteral("HISTORICO")).toString();
    // Both answers stay in HISTORICO under the same heading, while HISTORICO_FINAL below must hold
    // the second one alone, closing line included.
    EXPECT_EQ(texto.count(QStringLiteral("\rOperação: CONSULTA DE LOTE\r### CONSULTA PROTOCOLO ###")), 2);
    EXPECT_LT(texto.indexOf(QStringLiteral("Evento rejeitado.")),
        texto.indexOf(QStringLiteral("Status do Evento: AUTORIZADO")));
    EXPECT_EQ(texto.count(QStringLiteral("\r----------")), 2);
    const QString final = h[0].value(QStringLiteral("HISTORICO_FINAL")).toString();
    EXPECT_TRUE(final.startsWith(QStringLiteral("### CONSULTA PROTOCOLO ###")));
    EXPECT_TRUE(final.contains(QStringLiteral("AUTORIZADO")));
    EXPECT_FALSE(final.contains(QStringLiteral("Evento rejeitado.")));
    EXPECT_TRUE(final.endsWith(QStringLiteral("\r----------")));
}

TEST_F(EnvioESocialTest, AnAnswerWithoutEventsOnlyFillsTheMemosAndAnIdQueryKeepsTheBatch)
{
    const int id = assinado(Evento::S2220, { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 } });
    // Code 101 means that the batch is still waiting. The answer lists no event, so there is
    // nothing to store: the texts come back to the caller, while the history and the monitoring
    // date stay empty.
    roteiroConsulta(
        { { 200, Servico_::retornoConsulta(101, QStringLiteral("Lote aguardando processamento."), kLote1, {}, 30) } });
    const auto r = eSocial::ConsultaEventoPeloLote(db(), motor, Evento::S2220, id, false, kLote1, 7);
    EXPECT_TRUE(r.retorno.contains(
        QStringLiteral("Status do Lote: 101\r\nTempo estimado para conclusão do processamento: 30\r\n")))
        << r.retorno.toStdString();
    EXPECT_FALSE(r.xmlEnviado.isEmpty());
    EXPECT_TRUE(historico(Evento::S2220, id).empty());
    EXPECT_TRUE(linha(Evento::S2220, id).value(QStringLiteral("MENSAGERIA_DT_ULT_MONIT")).isNull());

    // A download answer has no batch: the event's stays.
    const QString idEvt = QStringLiteral("ID1123456780000002026121000000000000001");
    // The query by id uses a different SOAP action from the batch query, so its answer has to be
    // queued under that action.
    servico->roteiro(acaoSoap(Servico::DownloadPorId),
        { { 200,
            Servico_::retornoDownload(201, QStringLiteral("Solicitação processada com sucesso."),
                { { idEvt, 201, QStringLiteral("Sucesso."), kRecibo, {} } }) } });
    const auto d = eSocial::ConsultaEventoPeloId(db(), motor, Evento::S2220, id, idEvt, 7);
    EXPECT_TRUE(d.errosGravacao.isEmpty());
    // The download answer carries no batch id, and storing that absence would erase the one the
    // event was sent with.
    EXPECT_EQ(campo(Evento::S2220, id, "MENSAGERIA_NR_LOTE"), kLote1);
    EXPECT_EQ(campo(Evento::S2220, id, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_EQ(campo(Evento::S2220, id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_NE(campo(Evento::S2220, id, "PROCESSADO"), u"S"); // only the batch query gives the flags
    const auto h = historico(Evento::S2220, id);
    // One row in total, which also confirms that the waiting answer before it added none.
    ASSERT_EQ(h.size(), 1u);
    EXPECT_TRUE(h[0].value(QStringLiteral("HISTORICO"))
                    .toString()
                    .contains(QStringLiteral("\rOperação: CONSULTA DE EVENTO\r")));
    EXPECT_TRUE(h[0].value(QStringLiteral("HISTORICO_FINAL")).isNull());
}

TEST_F(EnvioESocialTest, AnAnswerOrHistoryThatCannotBeStoredIsReportedAndTheOtherWriteStays)
{
    // The cases mirror each other: in one the history insert fails and the event keeps its
    // receipt, in the other the event update fails and the history is still written. Neither write
    // may undo the other.
    const struct {
        const char* nome;
        const char* tabela;
        const char* quando;
        bool eventoGravado;
        bool historicoGravado;
    } casos[] = {
        { "history refused", "ES1_EVENTOS_S_2220_HIST", "BEFORE INSERT", true, false },
        { "answer refused", "ES1_EVENTOS_S_2220", "BEFORE UPDATE", false, true },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int id = assinado(Evento::S2220, { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 } });
        falhaQuando(QString::fromLatin1(c.tabela), QString::fromLatin1(c.quando), QStringLiteral("1 = 1"));
        roteiroConsulta(
            { consulta({ { idAssinado(Evento::S2220, id), 201, QStringLiteral("Sucesso."), kRecibo, {} } }) });
        const auto r = eSocial::ConsultaEventoPeloLote(db(), motor, Evento::S2220, id, false, kLote1, 7);
        // Exactly one error, carrying the text of the trigger's exception, so the caller learns
        // which failure the database reported.
        ASSERT_EQ(r.errosGravacao.size(), 1);
        EXPECT_TRUE(r.errosGravacao[0].contains(QStringLiteral("falha de teste"))) << r.errosGravacao[0].toStdString();
        EXPECT_EQ(campo(Evento::S2220, id, "MENSAGERIA_NR_RECIBO") == kRecibo, c.eventoGravado);
        EXPECT_EQ(historico(Evento::S2220, id).size(), c.historicoGravado ? 1u : 0u);
        // The trigger goes first because it depends on the exception. Both must be gone before the
        // next case creates them again under the same names.
        exec(db(), QStringLiteral("DROP TRIGGER T_TESTE_ENVIO"));
        exec(db(), QStringLiteral("DROP EXCEPTION E_TESTE_ENVIO"));
    }
}

TEST_F(EnvioESocialTest, MonitoringQueriesOnlyOpenRowsFromItsDateAndFlagsEveryAuthorisedRow)
{
    const QDate desde(2026, 1, 1);
    const QDateTime agora = QDateTime::currentDateTime();
    const auto data = [](int ano) { return QDateTime(QDate(ano, 3, 10), QTime(0, 0)); };
    const QVariantMap enviado
        = { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 }, { QStringLiteral("MENSAGERIA_DATA_HORA_ENVIO"), agora } };
    // Adds columns to the common "sent just now" row; a key in extra replaces the one in enviado.
    auto com = [&](QVariantMap extra) {
        QVariantMap m = enviado;
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };
    // The only row that is due for a query. Each of the next four differs from it by one reason to
    // be skipped: a date in 2025, a receipt, a finished situation, and a missing tick.
    const int aberto = evento(Evento::S2220, enviado);
    const int antigo = evento(Evento::S2220, com({ { QStringLiteral("ASO_DTASO"), data(2025) } }));
    const int comRecibo = evento(Evento::S2220,
        com({ { QStringLiteral("MENSAGERIA_NR_RECIBO"), kRecibo },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado } }));
    const int finalizado = evento(Evento::S2220, com({ { QStringLiteral("SITUACAO"), eSocial::kFinalizado } }));
    const int naoMarcado = evento(Evento::S2220, com({ { QStringLiteral("SELECAO"), 0 } }));
    const int outroCliente = zktest::makeClient(db(), { { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("OUTRO") } });
    // Belongs to another client, is not ticked and is not in the list, yet it is authorised. It
    // shows that the flags are set for authorised rows in general and not just for the ones
    // monitored.
    const int deOutro = evento(Evento::S2220,
        com({ { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado },
            { QStringLiteral("MENSAGERIA_NR_RECIBO"), kRecibo }, { QStringLiteral("SELECAO"), 0 } }),
        outroCliente);
    roteiroConsulta(
        { { 200, Servico_::retornoConsulta(101, QStringLiteral("Lote aguardando processamento."), kLote1, {}, 30) },
            consulta({ { QStringLiteral("ID1"), 201, QStringLiteral("Sucesso."), kRecibo, {} } }) });

    // Two rows to be skipped come before the open one, so a run that stopped at the first
    // unsuitable row would be noticed.
    const std::vector<int> lista = { antigo, comRecibo, aberto, finalizado, naoMarcado };
    const auto r = eSocial::Processa_eSocial(db(), motor, Evento::S2220, s.cliente, lista, desde, 7);

    // Rows are counted here, not requests: one row was queried, with two requests, the first
    // answered with "waiting" and the second with the receipt.
    EXPECT_EQ(r.consultados, 1);
    EXPECT_EQ(servico->pedidos().size(), 2); // the open row, twice, without re-query
    EXPECT_EQ(campo(Evento::S2220, aberto, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    EXPECT_EQ(campo(Evento::S2220, aberto, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_EQ(campo(Evento::S2220, aberto, "SITUACAO"), u"A ENVIAR"); // monitoring never changes it
    for (int id : { aberto, comRecibo, deOutro })
        for (const char* f : { "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO" })
            EXPECT_EQ(campo(Evento::S2220, id, f), u"S") << id << f;
    // An empty monitoring date is the evidence that these rows were not queried.
    for (int id : { antigo, finalizado, naoMarcado })
        EXPECT_TRUE(linha(Evento::S2220, id).value(QStringLiteral("MENSAGERIA_DT_ULT_MONIT")).isNull()) << id;
}

TEST_F(EnvioESocialTest, MonitoringReQueriesByTheAgeOfTheXmlFileAndOfTheSendingTime)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("evento.xml"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<x/>");
    }
    const QDateTime agora = QDateTime::currentDateTime();
    {
        // The file is reopened after the block above has closed it, so that the earlier write
        // cannot renew the modification time set here.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(agora.addSecs(-1801), QFileDevice::FileModificationTime));
    }
    // Two requests are the base. An old file adds one, and so does an old or missing sending time.
    // "old file, old send" gives 2 + 1 + 1 = 4; "sent long ago" has no file and gives 2 + 0 + 1 =
    // 3; a path to a file that does not exist adds nothing and gives 2.
    const struct {
        const char* nome;
        QVariant envio;
        QString xml;
        int pedidos; // each re-query is one more request before the query
    } casos[] = {
        { "sent just now, no file", agora.addSecs(-60), QString(), 2 },
        { "sent long ago", agora.addSecs(-1501), QString(), 3 },
        { "no sending time", QVariant(QMetaType(QMetaType::QDateTime)), QString(), 3 },
        { "old file, recent send", agora.addSecs(-60), arquivo, 3 },
        { "old file, old send", agora.addSecs(-1600), arquivo, 4 },
        { "missing file", agora.addSecs(-60), pasta.filePath(QStringLiteral("nao-existe.xml")), 2 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        servico = amb->novoServico();
        motor.enderecos = zktest::esocial::enderecos(*servico);
        const Servico_::Resposta espera
            = { 200, Servico_::retornoConsulta(101, QStringLiteral("Lote aguardando processamento."), kLote1, {}, 30) };
        // Four waiting answers cover the largest case. With no final answer in the script, the
        // number of requests depends on the ages alone.
        roteiroConsulta({ espera, espera, espera, espera });
        const int id = evento(Evento::S2220,
            { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 },
                { QStringLiteral("MENSAGERIA_DATA_HORA_ENVIO"), c.envio }, { QStringLiteral("ARQUIVO_XML"), c.xml } });
        // The last argument replaces the clock with the same agora the ages were computed from, so
        // a slow run cannot push a row over a limit.
        eSocial::Processa_eSocial(
            db(), motor, Evento::S2220, s.cliente, { id }, QDate(2026, 1, 1), 7, {}, [&] { return agora; });
        EXPECT_EQ(servico->pedidos().size(), c.pedidos);
    }
}

TEST_F(EnvioESocialTest, MonitoringRefusesAClientThatDoesNotSendAndStopsWhenCancelled)
{
    const int id = evento(Evento::S2220, { { QStringLiteral("MENSAGERIA_NR_LOTE"), kLote1 } });
    exec(db(), QStringLiteral("UPDATE CLIENTE SET ESOCIAL_ENVIAR_AO_GOVERNO = 0 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    // The refusal is an exception and comes before any request; the empty request list at the end
    // covers this call as well as the cancelled one.
    EXPECT_THROW(eSocial::Processa_eSocial(db(), motor, Evento::S2220, s.cliente, { id }, QDate(2026, 1, 1), 7),
        zk::ValidationError);
    exec(db(), QStringLiteral("UPDATE CLIENTE SET ESOCIAL_ENVIAR_AO_GOVERNO = 1 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    eSocial::Progresso p;
    // Cancelled from the first time it is asked, so the run must look at this before it contacts
    // the service, and report it in the result.
    p.cancelado = [] { return true; };
    const auto r = eSocial::Processa_eSocial(db(), motor, Evento::S2220, s.cliente, { id }, QDate(2026, 1, 1), 7, p);
    EXPECT_TRUE(r.cancelado);
    EXPECT_TRUE(servico->pedidos().isEmpty());
}

// An empty string means that the shortcut may open; any other text is the message that stops it.
TEST_F(EnvioESocialTest, TheScopeShortcutNeedsAFormattingInTheLastBaseYear)
{
    EXPECT_TRUE(eSocial::confereAcessoS2240(db(), s.cliente).isEmpty()); // no base year: it opens
    zktest::insereLinha(db(), QStringLiteral("PCMSO"),
        { { QStringLiteral("ID_PCMSO"), 9001 }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ANO_BASE"), 2025 } });
    // The formatting is tied to the base year through ANO_BASE, so this one satisfies 2025 and no
    // other year.
    zktest::insereLinha(db(), QStringLiteral("ESCOPO_PCMSO"),
        { { QStringLiteral("ID_ESCOPO"), 9001 }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ID_SETOR"), s.setor }, { QStringLiteral("ANO_BASE"), 2025 } });
    EXPECT_TRUE(eSocial::confereAcessoS2240(db(), s.cliente).isEmpty());
    // A newer base year without its formatting stops it.
    zktest::insereLinha(db(), QStringLiteral("PCMSO"),
        { { QStringLiteral("ID_PCMSO"), 9002 }, { QStringLiteral("ID_CLIENTE"), s.cliente },
            { QStringLiteral("ANO_BASE"), 2026 } });
    // The check looks at the newest base year, now 2026. The formatting of 2025 is still there but
    // no longer counts.
    EXPECT_EQ(eSocial::confereAcessoS2240(db(), s.cliente), u"Não existe Formatações lançadas no PCMSO");
}

TEST_F(EnvioESocialTest, SigningOneEventWritesItsSignatureAndAGoneRowAbortsQuietly)
{
    const int id = evento(Evento::S2220);
    QString erro;
    // Event, client and employee together identify the row, so all three must match for the
    // signature to be written.
    EXPECT_TRUE(eSocial::Assina_eSocial(db(), motor, Evento::S2220, id, s.cliente, s.empregado, &erro));
    EXPECT_TRUE(campo(Evento::S2220, id, "ARQUIVO_XML_ASSINADO").contains(QStringLiteral("<Signature")));
    // Another employee's key, or a row deleted meanwhile: false, nothing said.
    EXPECT_FALSE(eSocial::Assina_eSocial(db(), motor, Evento::S2220, id, s.cliente, s.empregado + 1, &erro));
    // The test has a single row, so id + 50 matches none. erro staying empty is what separates
    // this quiet stop from a signing failure.
    EXPECT_FALSE(eSocial::Assina_eSocial(db(), motor, Evento::S2220, id + 50, s.cliente, s.empregado, &erro));
    EXPECT_TRUE(erro.isEmpty());
}

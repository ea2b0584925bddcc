// The rectification of an accepted event against a real database and the
// stand-in eSocial service: the event is rebuilt from its row as a
// rectification of its receipt (indRetif 2 and nrRecibo, valid against the
// schema), signed and sent, while the row keeps the original's signed XML
// and receipt; an event without a receipt is refused.

#include "esocial/FerramentasEventos.h"

#include "AmbienteServico.h"
#include "CenarioESocial.h"
#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"
#include "esocial/GeraS2220.h"
#include "esocial/GeracaoXML.h"
#include "esocial/LeitorXML.h"
#include "esocial/engine/Comunicacao.h"
#include "esocial/engine/MotorESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/ServicoESocialTeste.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::value;
using Servico_ = zktest::ServicoESocialTeste;

namespace {

// aceito() writes this receipt on the event; the rectification must then carry it in nrRecibo, and
// the row must still hold it afterwards.
const QString kRecibo = QStringLiteral("1.2.0000000000012345678");
// The batch number the test service answers with, so finding it in a result or a row shows that
// the answer was read.
const QString kLote = QStringLiteral("1.2.202612.0000000000000000009");

// Each test begins with aceito(), which leaves one accepted S-2220 event in the database, and then
// acts on it through the engine. The engine talks to a test service that replies from a script and
// logs its requests, so a test can check both what was stored and what was sent.
class Retificacao : public zktest::esocial::ComServico<zktest::DbTest> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
        // Every test gets its own service, so its request log starts empty and the counts below
        // cover that test alone.
        servico = amb->novoServico();
        zktest::esocial::preparaMotor(motor, *amb, *servico, 5000);
        // The engine's employer (the batch's employer is numeric).
        exec(db(), QStringLiteral("UPDATE CLIENTE SET CNPJ_CPF = '12345678000195' WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), s.cliente } });
    }
    // An S-2220 event built from a record, generated and signed as an
    // original, then accepted with its receipt (as the answer writes it).
    int aceito()
    {
        const int ficha = zktest::makeRecord(db(), s.empregado,
            { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
                { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
                { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
        zktest::makeTipoExame(db(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
        zktest::makeExameFicha(db(), ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and so cannot be
        // used in a function that returns int.
        EXPECT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, ficha, 2));
        // The generation call does not hand back the new key, so it is looked up by the medical
        // record the event came from.
        const int id = value(db(),
            QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"),
                ficha } }).toInt();
        // The tick matters later: monitoring asks only about ticked events.
        exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :K"),
            { { QStringLiteral("K"), id } });
        eSocial::ParametrosGeracao p;
        p.idCliente = s.cliente;
        p.pastaTemplates = modelos();
        p.pastaSaida = pasta.path();
        // The engine is passed in as a callback that turns TX2 text into XML; the pair holds the
        // event id and its sequence number, 1.
        const auto g = eSocial::GeracaoXML(
            db(), Evento::S2220, { { id, 1 } },
            [this](const QString& tx2, int seq) { return motor.gerarXmlPorTx2(tx2, seq); }, p);
        EXPECT_TRUE(g.ok) << g.erro.toStdString();
        EXPECT_TRUE(eSocial::Assina_eSocial(db(), motor, Evento::S2220, id, s.cliente, s.empregado));
        // Writes what an accepted answer leaves behind. No batch number is set, which is why
        // MENSAGERIA_NR_LOTE is expected to be empty later on.
        exec(db(),
            QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET ENVIADO = 'S', SITUACAO = 'FINALIZADO', "
                           "MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', MENSAGERIA_NR_RECIBO = :R WHERE ID_EVENTO = :K"),
            { { QStringLiteral("R"), kRecibo }, { QStringLiteral("K"), id } });
        return id;
    }
    // Reads one column of the event as trimmed text; NULL comes back as an empty string. A column
    // name cannot be a bound parameter, so it is pasted into the SQL and must be a literal from
    // the test.
    QString campo(int id, const char* f)
    {
        return value(db(),
            QStringLiteral("SELECT %1 FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :K").arg(QLatin1String(f)),
            { { QStringLiteral("K"), id } })
            .toString()
            .trimmed();
    }
    static QString modelos() { return zktest::sourceDir() + QStringLiteral("/TX2"); }

    zktest::CenarioESocial s;
    // Declared before the engine, so it is destroyed after it: members are torn down in reverse
    // order and the engine never outlives the service it was set up with.
    std::unique_ptr<Servico_> servico;
    zk::esocial::MotorESocial motor;
    // Receives the generated XML files and is deleted together with the fixture.
    QTemporaryDir pasta;
};

TEST_F(Retificacao, TheAcceptedEventIsRebuiltAsARectificationOfItsReceiptAndSent)
{
    const int id = aceito();
    // Kept from before the rectification, to compare with both the XML sent and the XML left in
    // the row.
    const QString assinadoOriginal = campo(id, "ARQUIVO_XML_ASSINADO");
    ASSERT_TRUE(assinadoOriginal.contains(QStringLiteral("<indRetif>1</indRetif>")));
    // The original road still refuses it.
    EXPECT_EQ(eSocial::EnviarESocial(db(), motor, Evento::S2220, s.cliente, { id }, 7).recusados.size(), 1);

    // The reply must be scripted before the send that uses it. Replies are kept per SOAP action,
    // so this one answers a send and not a query.
    servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio),
        { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
    const eSocial::ResultadoEnvio r
        = eSocial::enviaRetificacao(db(), motor, Evento::S2220, s.cliente, id, modelos(), 7);
    ASSERT_TRUE(r.ok) << r.erro.toStdString() << "/" << r.retorno.toStdString() << "/"
                      << r.errosGravacao.join(u';').toStdString();
    EXPECT_EQ(r.idLote, kLote);

    const auto pedidos = servico->pedidos();
    // One request in all: the refused attempt on the original road sent nothing, and the
    // rectification sent itself once.
    ASSERT_EQ(pedidos.size(), 1);
    // The service notes what it finds wrong with a request; the notes are printed if there are
    // any.
    EXPECT_TRUE(pedidos.front().problemas.isEmpty()) << pedidos.front().problemas.join(u'\n').toStdString();
    ASSERT_EQ(pedidos.front().eventos.size(), 1);
    const QString enviado = QString::fromUtf8(pedidos.front().eventos.front());
    EXPECT_TRUE(enviado.contains(QStringLiteral("<indRetif>2</indRetif>"))) << enviado.toStdString();
    EXPECT_TRUE(enviado.contains(QStringLiteral("<nrRecibo>") + kRecibo + QStringLiteral("</nrRecibo>")));
    EXPECT_TRUE(enviado.contains(QStringLiteral("<Signature")));
    // A new event: its own Id.
    const auto idDe = [](const QString& xml) {
        // Skips the four characters of the search text and takes the 36 characters of an eSocial
        // event Id.
        const qsizetype i = xml.indexOf(QStringLiteral("Id=\""));
        return xml.mid(i + 4, 36);
    };
    EXPECT_NE(idDe(enviado), idDe(assinadoOriginal));

    // The row keeps the original, still authorised; the send is in its
    // history and the rectification's own row holds its batch.
    EXPECT_EQ(campo(id, "ARQUIVO_XML_ASSINADO"), assinadoOriginal);
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_EQ(campo(id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    // The rectification's batch must not land on the event's own row; it is found in the list read
    // below.
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_LOTE"), QString());
    EXPECT_EQ(campo(id, "SITUACAO"), eSocial::kFinalizado);
    const auto feitas = eSocial::retificacoes(db(), Evento::S2220, s.cliente, id);
    ASSERT_EQ(feitas.size(), 1u);
    EXPECT_EQ(feitas.front().lote, kLote);
    EXPECT_EQ(feitas.front().reciboRetificado, kRecibo);
    // The send was received but its outcome has not been asked for yet, so there is no status.
    EXPECT_TRUE(feitas.front().status.isEmpty());
    const QString historico = value(db(),
        QStringLiteral("SELECT HISTORICO FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO = :K"),
        { { QStringLiteral("K"),
            id } }).toString();
    EXPECT_TRUE(historico.contains(QStringLiteral("Recibo retificado: ") + kRecibo)) << historico.toStdString();
    EXPECT_TRUE(historico.contains(kLote));
}

// The refresh of an accepted event's data takes the record as it is now and
// leaves everything the government holds, and the event's state, alone.
TEST_F(Retificacao, TheRefreshFromTheRecordKeepsTheStateReceiptAndXml)
{
    const int id = aceito();
    // The columns the refresh must not touch: the event's state, its receipt and its XML in every
    // stage.
    static const char* const kMantidos[] = { "SITUACAO", "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO",
        "IDEEVENTO_TPAMB", "MENSAGERIA_STATUS_EVENTO", "MENSAGERIA_NR_RECIBO", "ARQUIVO_XML_ASSINADO",
        "ARQUIVO_XML_GERADO", "ARQUIVO_XML_A_ASSINAR", "NOME_ARQUIVO_XML_GERADO", "SELECAO" };
    // Gives these two columns known values before the snapshot, so that a refresh that cleared or
    // rewrote them would show up.
    exec(db(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET IDEEVENTO_TPAMB = '1', PROCESSADO = 'S' WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), id } });
    // Filled in the order of kMantidos, as the final loop pairs old and new values by index.
    QStringList antes;
    for (const char* f : kMantidos)
        antes << campo(id, f);
    const int outro = zktest::makeProfissional(db(), { { QStringLiteral("NOME"), QStringLiteral("DR. OUTRO") } });
    // Changes the source record in two ways the event can show: another examiner, and a situation
    // moved from A to I. After the refresh they appear as the new name in MEDICO_NMMED and as 2 in
    // ASO_RESASO.
    exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET ID_MEDICO_EXAMINADOR = :M, SITUACAO = 'I' WHERE ID_FICHA = :F"),
        { { QStringLiteral("M"), outro }, { QStringLiteral("F"), campo(id, "ID_FICHA_MEDICA").toInt() } });

    eSocial::atualizaDadosDaFonte(db(), Evento::S2220, s.cliente, id);
    EXPECT_EQ(campo(id, "MEDICO_NMMED"), QStringLiteral("DR. OUTRO"));
    EXPECT_EQ(campo(id, "ASO_RESASO"), QStringLiteral("2")) << "unfit now";
    for (std::size_t i = 0; i < std::size(kMantidos); ++i)
        EXPECT_EQ(campo(id, kMantidos[i]), antes[int(i)]) << kMantidos[i];
    // Another client's key refreshes nothing.
    EXPECT_THROW(eSocial::atualizaDadosDaFonte(db(), Evento::S2220, zktest::makeClient(db()), id), zk::Error);
}

// A rectification's answer: still in process changes nothing and it stays
// pending; rejected, the event keeps its receipt; the walk asks only for a
// ticked event's rectification.
TEST_F(Retificacao, TheAnswersOfARectificationAsMonitoringReadsThem)
{
    const int id = aceito();
    // Both client flags are switched on here, ahead of the monitoring calls; the test that only
    // sends does not set them.
    exec(db(),
        QStringLiteral(
            "UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ESOCIAL_ENVIAR_AO_GOVERNO = 1 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio),
        { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
    ASSERT_TRUE(eSocial::enviaRetificacao(db(), motor, Evento::S2220, s.cliente, id, modelos(), 7).ok);
    // A second one waits for the first's answer, nothing sent.
    const int pedidos = servico->pedidos().size();
    // The refusal comes back in the result and does not throw. Its text names the batch still
    // awaited, and the request count stays the same.
    const auto segunda = eSocial::enviaRetificacao(db(), motor, Evento::S2220, s.cliente, id, modelos(), 7);
    EXPECT_FALSE(segunda.ok);
    EXPECT_TRUE(segunda.erro.contains(kLote));
    EXPECT_EQ(servico->pedidos().size(), pedidos);

    // The rectification is still pending at this point, so the missing tick alone is what keeps
    // monitoring from asking.
    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 0 WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), id } });
    const auto nada = eSocial::Processa_eSocial(db(), motor, Evento::S2220, s.cliente, { id }, QDate(2022, 1, 10), 7);
    EXPECT_EQ(nada.consultados, 0) << "an unticked event is not asked for";
    EXPECT_EQ(servico->pedidos().size(), pedidos);

    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), id } });
    // Two replies to be used in order, one per monitoring run. The first says the batch is still
    // waiting (101). The second reports the batch as processed (201) but the event inside it as
    // rejected (401), so the outcome must be taken from the event. The event's Id is read from the
    // pending rectification's signed XML right here, while it is still pending.
    servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Consulta),
        { { 200, Servico_::retornoConsulta(101, QStringLiteral("Lote aguardando processamento."), kLote, {}, 30) },
            { 200,
                Servico_::retornoConsulta(201, QStringLiteral("Lote processado com sucesso."), kLote,
                    { { zk::esocial::idDoEvento(
                            eSocial::retificacaoPendente(db(), Evento::S2220, s.cliente, id)->assinado),
                        401, QStringLiteral("Evento rejeitado."), QString(),
                        { QStringLiteral("1099|O recibo informado não corresponde ao evento.") } } }) } });
    // First run: the batch is asked for and answers 101, so nothing is settled.
    auto r = eSocial::Processa_eSocial(db(), motor, Evento::S2220, s.cliente, { id }, QDate(2022, 1, 10), 7);
    EXPECT_EQ(r.consultados, 1);
    ASSERT_TRUE(eSocial::retificacaoPendente(db(), Evento::S2220, s.cliente, id)) << "still in process";
    // Second run: the rejection settles the rectification, which is then no longer pending.
    r = eSocial::Processa_eSocial(db(), motor, Evento::S2220, s.cliente, { id }, QDate(2022, 1, 10), 7);
    EXPECT_TRUE(r.errosGravacao.isEmpty()) << r.errosGravacao.join(u';').toStdString();
    EXPECT_FALSE(eSocial::retificacaoPendente(db(), Evento::S2220, s.cliente, id));
    // The last entry of the list is the rectification just answered.
    const auto feita = eSocial::retificacoes(db(), Evento::S2220, s.cliente, id).back();
    EXPECT_EQ(feita.status, eSocial::kRejeitado);
    EXPECT_TRUE(QString::fromUtf8(feita.xmlRetorno).contains(QStringLiteral("1099")));
    // The rejection belongs to the rectification alone: the event stays authorised under its first
    // receipt.
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_EQ(campo(id, "MENSAGERIA_STATUS_EVENTO"), eSocial::kAutorizado);
    // The reader's returned XML is the rectification's answer.
    EXPECT_TRUE(eSocial::xmlDoEvento(db(), Evento::S2220, id, QStringLiteral("MENSAGERIA_XML_RETORNO"))
                    .contains(QStringLiteral("1099")));
}

TEST_F(Retificacao, AnEventWithoutAReceiptIsRefused)
{
    const int id = aceito();
    // There is no WHERE, but aceito() made the only event this test works with.
    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET MENSAGERIA_NR_RECIBO = NULL"));
    EXPECT_EQ(eSocial::reciboDoEvento(db(), Evento::S2220, s.cliente, id), QString());
    // Building the XML directly throws when there is no receipt to refer to.
    EXPECT_THROW(eSocial::GeraXMLRetificacao(db(), Evento::S2220, s.cliente, id, modelos(),
                     [this](const QString& tx2, int seq) { return motor.gerarXmlPorTx2(tx2, seq); }),
        zk::Error);
    // The full send meets the same lack of a receipt but reports it through ok and erro, so
    // callers must look at the result and not wait for an exception.
    const eSocial::ResultadoEnvio r
        = eSocial::enviaRetificacao(db(), motor, Evento::S2220, s.cliente, id, modelos(), 7);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erro.isEmpty());
    // The refusal comes before any contact with the service.
    EXPECT_TRUE(servico->pedidos().isEmpty());
    // Another client's key gives no receipt either.
    EXPECT_EQ(eSocial::reciboDoEvento(db(), Evento::S2220, zktest::makeClient(db()), id), QString());
}

} // namespace

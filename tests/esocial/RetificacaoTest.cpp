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
#include "esocial/engine/Comunicacao.h"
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

const QString kRecibo = QStringLiteral("1.2.0000000000012345678");
const QString kLote = QStringLiteral("1.2.202612.0000000000000000009");

class Retificacao : public zktest::esocial::ComServico<zktest::DbTest> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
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
        EXPECT_TRUE(eSocial::Gera_Evento_S2220(db(), s.cliente, s.empregado, ficha, 2));
        const int id = value(db(),
            QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
            { { QStringLiteral("F"),
                ficha } }).toInt();
        exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1 WHERE ID_EVENTO = :K"),
            { { QStringLiteral("K"), id } });
        eSocial::ParametrosGeracao p;
        p.idCliente = s.cliente;
        p.pastaTemplates = modelos();
        p.pastaSaida = pasta.path();
        const auto g = eSocial::GeracaoXML(
            db(), Evento::S2220, { { id, 1 } },
            [this](const QString& tx2, int seq) { return motor.gerarXmlPorTx2(tx2, seq); }, p);
        EXPECT_TRUE(g.ok) << g.erro.toStdString();
        EXPECT_TRUE(eSocial::Assina_eSocial(db(), motor, Evento::S2220, id, s.cliente, s.empregado));
        exec(db(),
            QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET ENVIADO = 'S', SITUACAO = 'FINALIZADO', "
                           "MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', MENSAGERIA_NR_RECIBO = :R WHERE ID_EVENTO = :K"),
            { { QStringLiteral("R"), kRecibo }, { QStringLiteral("K"), id } });
        return id;
    }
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
    std::unique_ptr<Servico_> servico;
    zk::esocial::MotorESocial motor;
    QTemporaryDir pasta;
};

TEST_F(Retificacao, TheAcceptedEventIsRebuiltAsARectificationOfItsReceiptAndSent)
{
    const int id = aceito();
    const QString assinadoOriginal = campo(id, "ARQUIVO_XML_ASSINADO");
    ASSERT_TRUE(assinadoOriginal.contains(QStringLiteral("<indRetif>1</indRetif>")));
    // The original road still refuses it.
    EXPECT_EQ(eSocial::EnviarESocial(db(), motor, Evento::S2220, s.cliente, { id }, 7).recusados.size(), 1);

    servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio),
        { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
    const eSocial::ResultadoEnvio r
        = eSocial::enviaRetificacao(db(), motor, Evento::S2220, s.cliente, id, modelos(), 7);
    ASSERT_TRUE(r.ok) << r.erro.toStdString() << "/" << r.retorno.toStdString() << "/"
                      << r.errosGravacao.join(u';').toStdString();
    EXPECT_EQ(r.idLote, kLote);

    const auto pedidos = servico->pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos.front().problemas.isEmpty()) << pedidos.front().problemas.join(u'\n').toStdString();
    ASSERT_EQ(pedidos.front().eventos.size(), 1);
    const QString enviado = QString::fromUtf8(pedidos.front().eventos.front());
    EXPECT_TRUE(enviado.contains(QStringLiteral("<indRetif>2</indRetif>"))) << enviado.toStdString();
    EXPECT_TRUE(enviado.contains(QStringLiteral("<nrRecibo>") + kRecibo + QStringLiteral("</nrRecibo>")));
    EXPECT_TRUE(enviado.contains(QStringLiteral("<Signature")));
    // A new event: its own Id.
    const auto idDe = [](const QString& xml) {
        const qsizetype i = xml.indexOf(QStringLiteral("Id=\""));
        return xml.mid(i + 4, 36);
    };
    EXPECT_NE(idDe(enviado), idDe(assinadoOriginal));

    // The row keeps the original; the send is in its history and its batch.
    EXPECT_EQ(campo(id, "ARQUIVO_XML_ASSINADO"), assinadoOriginal);
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_LOTE"), kLote);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO = :K"),
                  { { QStringLiteral("K"), id } })
                  .toInt(),
        1);
}

TEST_F(Retificacao, AnEventWithoutAReceiptIsRefused)
{
    const int id = aceito();
    exec(db(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET MENSAGERIA_NR_RECIBO = NULL"));
    EXPECT_EQ(eSocial::reciboDoEvento(db(), Evento::S2220, s.cliente, id), QString());
    EXPECT_THROW(eSocial::GeraXMLRetificacao(db(), Evento::S2220, s.cliente, id, modelos(),
                     [this](const QString& tx2, int seq) { return motor.gerarXmlPorTx2(tx2, seq); }),
        zk::Error);
    const eSocial::ResultadoEnvio r
        = eSocial::enviaRetificacao(db(), motor, Evento::S2220, s.cliente, id, modelos(), 7);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_TRUE(servico->pedidos().isEmpty());
    // Another client's key gives no receipt either.
    EXPECT_EQ(eSocial::reciboDoEvento(db(), Evento::S2220, zktest::makeClient(db()), id), QString());
}

} // namespace

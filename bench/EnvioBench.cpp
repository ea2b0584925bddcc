// The signing run of the event panel: 1,000 generated S-2220 rows of one
// client, ticked, signed by AssinaXML with a throw-away A1 certificate (made
// at start, not timed) and their signed XML and state written to the
// database, as "Assinar o XML gerado" does.

#include "MainBench.h"
#include "Amostras.h"
#include "BancoBench.h"
#include "esocial/EnvioESocial.h"
#include "esocial/engine/MotorESocial.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/CertificadosTeste.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times signing at two levels: through the database, with AssinaXML working on event rows, and in
// MotorESocial alone. Both prepare a thousand XML texts before the loop, from one TX2 sample whose
// CPF line is replaced, so generation stays out of the measurement. Each function makes its own
// certificate and engine, and sets the engine's schema folder and certificate before using it.
void BM_MilEventosS2220Assinados(benchmark::State& state)
{
    using namespace zk::data;
    zkbench::BancoTemporario banco(QStringLiteral("ENVIO.FDB"), QStringLiteral("bench_envio"));
    Connection& conn = banco.conn;

    const zktest::AutoridadeTeste ac;
    const QByteArray senha = QByteArrayLiteral("bench");
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::esocial::pastaEsquemas();
    motor.defineCertificados({ { QStringLiteral("A1"), ac.emite({}).pkcs12(senha), senha } });
    std::vector<int> ids;
    {
        Transaction t(conn);
        Sql::exec(
            conn, QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (1, 'CLIENTE', 'S')"));
        QSqlQuery q(conn.db());
        q.prepare(QStringLiteral(
            "INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, NOME_EMPREGADO, SELECAO, GERADO, "
            "SITUACAO, ARQUIVO_XML_GERADO, ARQUIVO_XML_A_ASSINAR) VALUES (?, 1, ?, ?, 1, 'S', 'A ENVIAR', ?, ?)"));
        for (int i = 1; i <= 1000; ++i) {
            // The CPF keeps eleven digits and differs per row: i = 1 gives 10000007919 and i =
            // 1000 gives 10007919000. The LL suffix matters because these values exceed 32 bits.
            const QString cpf = QStringLiteral("%1").arg(10000000000LL + i * 7919LL, 11, 10, QChar(u'0'));
            const QString xml = QString::fromUtf8(motor.gerarXmlPorTx2(zktest::esocial::troca(
                zktest::esocial::tx2S2220(), QStringLiteral("cpfTrab_13"), QStringLiteral("cpfTrab_13=") + cpf)));
            q.addBindValue(i);
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("EMPREGADO %1").arg(i));
            q.addBindValue(xml);
            q.addBindValue(xml);
            q.exec();
            ids.push_back(i);
        }
        // Committed before the loop, so the signing run starts with the rows in place and the
        // inserts stay outside its work.
        t.commit();
    }
    // The rows are not reset between iterations: each pass hands over the same thousand ids and
    // must report all of them processed, or the benchmark is marked as failed.
    for (auto _ : state) {
        const eSocial::ResultadoRun r = eSocial::AssinaXML(conn, motor, eSocial::Evento::S2220, 1, ids);
        if (r.processados != 1000 || r.falhou())
            state.SkipWithError("signing failed");
        benchmark::DoNotOptimize(r.processados);
    }
    // Counts events rather than passes, so the report gives events per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MilEventosS2220Assinados)->Unit(benchmark::kMillisecond)->Iterations(3);

// The engine's share of the same run: the 1,000 signatures alone.
void BM_MilAssinaturasDoMotor(benchmark::State& state)
{
    const zktest::AutoridadeTeste ac;
    const QByteArray senha = QByteArrayLiteral("bench");
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::esocial::pastaEsquemas();
    motor.defineCertificados({ { QStringLiteral("A1"), ac.emite({}).pkcs12(senha), senha } });
    QList<QByteArray> xmls;
    for (int i = 1; i <= 1000; ++i)
        xmls << motor.gerarXmlPorTx2(zktest::esocial::troca(zktest::esocial::tx2S2220(), QStringLiteral("cpfTrab_13"),
            QStringLiteral("cpfTrab_13=%1").arg(10000000000LL + i * 7919LL, 11, 10, QChar(u'0'))));
    // The texts are only read here, so each pass signs the same input. Adding up the sizes gives
    // DoNotOptimize a value that depends on every signature.
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QByteArray& x : std::as_const(xmls))
            bytes += motor.assinarEvento(x).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MilAssinaturasDoMotor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

ZK_BENCH_MAIN

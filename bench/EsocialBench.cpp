// The eSocial engine's share of an event run: 1,000 S-2220 TX2 texts (one
// per employee, two exams each) converted to event XML, validated against
// the S-1.3 schema and signed with an A1 certificate. The certificate is a
// throw-away one made at start (not timed).

#include "esocial/engine/MotorESocial.h"
#include "support/CertificadosTeste.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

QString tx2(int i)
{
    const QString cpf = QStringLiteral("%1").arg(10000000000LL + i * 7919LL, 11, 10, QChar(u'0'));
    return QStringLiteral(
        "INCLUIRS2220\r\nindRetif_4=1\r\ntpAmb_6=2\r\nprocEmi_7=1\r\nverProc_8=ZORVIK 10.0.0.1\r\ntpInsc_10=1\r\n"
        "nrInsc_11=12345678\r\ncpfTrab_13=%1\r\nmatricula_14=MAT-%2\r\ntpExameOcup_17=1\r\ndtAso_19=2026-03-10\r\n"
        "resAso_20=1\r\nnmMed_30=Dra. Ana Souza\r\nnrCRM_33=12345\r\nufCRM_34=SP\r\ncpfResp_36=98765432100\r\n"
        "nmResp_37=Dr. Carlos Lima\r\nnrCRM_38=54321\r\nufCRM_39=SP\r\nINCLUIREXAME_60\r\ndtExm_21=2026-03-10\r\n"
        "procRealizado_22=0295\r\nobsProc_23=Exame clinico\r\nordExame_25=2\r\nindResult_28=1\r\nSALVAREXAME_60\r\n"
        "INCLUIREXAME_60\r\ndtExm_21=2026-03-09\r\nprocRealizado_22=0281\r\nindResult_28=1\r\nSALVAREXAME_60\r\n"
        "SALVARS2220\r\n")
        .arg(cpf)
        .arg(i);
}

void BM_MilEventosS2220GeradosValidadosEAssinados(benchmark::State& state)
{
    const zktest::AutoridadeTeste ac;
    const QByteArray senha = QByteArrayLiteral("bench");
    zk::esocial::MotorESocial motor;
    motor.pastaEsquemas = zktest::sourceDir() + QStringLiteral("/esocial");
    motor.defineCertificados({ { QStringLiteral("A1"), ac.emite({}).pkcs12(senha), senha } });
    QStringList textos;
    for (int i = 0; i < 1000; ++i)
        textos << tx2(i);
    motor.assinarEvento(motor.gerarXmlPorTx2(textos.first())); // schemas parsed once, before timing
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& t : std::as_const(textos))
            bytes += motor.assinarEvento(motor.gerarXmlPorTx2(t)).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * textos.size());
}
BENCHMARK(BM_MilEventosS2220GeradosValidadosEAssinados)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

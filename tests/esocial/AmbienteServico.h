#pragma once
// What the tests that talk to the stand-in eSocial service share: a test CA
// with the service's certificate for 127.0.0.1 and an A1 of the same CA
// (also written as a PKCS#12 file), the CA's PEM file for the engine's TLS,
// the service's three addresses and an engine set up to reach it.
//
//     class AlgumTest : public zktest::esocial::ComServico<zktest::DbTest> {
//         void SetUp() override
//         {
//             DbTest::SetUp();
//             servico = amb->novoServico();
//             zktest::esocial::preparaMotor(motor, *amb, *servico, 1000);
//         }
//     };

#include "Amostras.h"
#include "esocial/engine/MotorESocial.h"
#include "support/CertificadosTeste.h"
#include "support/ServicoESocialTeste.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zktest::esocial {

// The password of the test A1.
inline const QByteArray kSenha = QByteArrayLiteral("senha-do-A1");

struct AmbienteServico {
    AutoridadeTeste ac;
    CertificadoEmitido servidor;
    CertificadoEmitido a1;
    QTemporaryDir pasta;
    QString caArquivo; // the CA's PEM
    QString pfx; // the A1 under kSenha

    AmbienteServico()
        : servidor(ac.emite([] {
            Emissao e;
            e.cn = QStringLiteral("127.0.0.1");
            e.servidor = true;
            return e;
        }()))
        , a1(ac.emite({}))
    {
        caArquivo = ac.gravaPem(pasta.path());
        pfx = pasta.filePath(QStringLiteral("a1.pfx"));
        QFile f(pfx);
        f.open(QIODevice::WriteOnly);
        f.write(a1.pkcs12(kSenha));
    }

    // A new stand-in service with no answers scripted.
    std::unique_ptr<ServicoESocialTeste> novoServico() const
    {
        return std::make_unique<ServicoESocialTeste>(servidor, ac.certificadoPem(), pastaEsquemas());
    }
};

// The service's send, query and download addresses.
inline zk::esocial::Enderecos enderecos(const ServicoESocialTeste& servico)
{
    return zk::esocial::Enderecos { servico.url(QStringLiteral("envio")), servico.url(QStringLiteral("consulta")),
        servico.url(QStringLiteral("download")) };
}

// The engine of the tests: the schemas, the transmitter 98.765.432/0001-10
// for the employer 12.345.678/0001-95, the restricted environment, the CA,
// the time limit, the service's addresses and the A1 registered as "A1".
inline void preparaMotor(
    zk::esocial::MotorESocial& motor, const AmbienteServico& amb, const ServicoESocialTeste& servico, int tempoLimiteMs)
{
    motor.pastaEsquemas = pastaEsquemas();
    motor.cpfCnpjTransmissor = QStringLiteral("98.765.432/0001-10");
    motor.cpfCnpjEmpregador = QStringLiteral("12.345.678/0001-95");
    motor.ambiente = 2;
    motor.caBundle = amb.caArquivo;
    motor.tempoLimiteMs = tempoLimiteMs;
    motor.enderecos = enderecos(servico);
    motor.defineCertificados({ { QStringLiteral("A1"), amb.a1.pkcs12(kSenha), kSenha } });
}

// A fixture over `Base` with the environment built before the suite's first
// test and dropped after its last (`amb`).
template <class Base> class ComServico : public Base {
protected:
    static void SetUpTestSuite() { amb = new AmbienteServico(); }
    static void TearDownTestSuite()
    {
        delete amb;
        amb = nullptr;
    }

    static inline AmbienteServico* amb = nullptr;
};

} // namespace zktest::esocial

// A stand-in eSocial service for walking the event panel by hand in the
// running program, and the rows such a walk starts from.
//
//   zk_passeio_esocial prepara <banco.fdb>   the scenario's client (sending to
//       the government), its employee and an occupational record with an
//       audiometry, and the record's S-2220 event as the record's save
//       builds it; the program must be closed (embedded engine).
//   zk_passeio_esocial escopo <banco.fdb> <cliente> <setor> <funcao> <ano>
//       a PCMSO formatting group of the sector and function with the
//       absence-of-risk agent, for the S-2240 the panel builds.
//   zk_passeio_esocial servico <pasta>       writes the test A1 (a1.pfx,
//       password in senha.txt), the CA and an installation file pointing the
//       restricted environment at the stand-in (Instalacao.ini: start the
//       program with ZORVIK_INSTALACAO set to it), then serves until its
//       input closes. The first batch is processed with an error
//       occurrence for every event; later batches are accepted with a
//       receipt each.

#include "../Amostras.h"
#include "../CenarioESocial.h"
#include "esocial/GeraS2220.h"
#include "esocial/engine/Comunicacao.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/CertificadosTeste.h"
#include "support/Construtores.h"
#include "support/ServicoESocialTeste.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using Servico = zktest::ServicoESocialTeste;

int prepara(const QString& banco)
{
    zk::data::Connection c(QStringLiteral("passeio"));
    zk::data::ConnectionParams p;
    p.database = banco;
    c.open(p);
    const zktest::CenarioESocial s = zktest::cenarioESocial(c);
    zk::data::Sql::exec(c,
        QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = 1, ESOCIAL_ENVIAR_AO_GOVERNO = 1, ATIVO = 'S', "
                       "CNPJ_CPF = '12.345.678/0001-95' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), s.cliente } });
    const int ficha = zktest::makeRecord(c, s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    zktest::makeTipoExame(c, QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
    zktest::makeExameFicha(c, ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
    if (!eSocial::Gera_Evento_S2220(c, s.cliente, s.empregado, ficha, 2)) {
        std::cerr << "o S-2220 não foi gerado\n";
        return 1;
    }
    std::cout << "cliente " << s.cliente << ", empregado " << s.empregado << ", ficha " << ficha << "\n";
    return 0;
}

int escopo(const QStringList& a)
{
    zk::data::Connection c(QStringLiteral("passeio"));
    zk::data::ConnectionParams p;
    p.database = a[2];
    c.open(p);
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DESCRICAO, DATA_INICIO, DATA_FIM) "
                       "VALUES (NEXT VALUE FOR CODIGO_PCMSO, :C, :A, 'PCMSO', :I, :F)"),
        { { QStringLiteral("C"), a[3].toInt() }, { QStringLiteral("A"), a[6].toInt() },
            { QStringLiteral("I"), QDateTime(QDate(a[6].toInt(), 1, 1), QTime(0, 0)) },
            { QStringLiteral("F"), QDateTime(QDate(a[6].toInt(), 12, 31), QTime(0, 0)) } });
    const int grupo = zktest::makeGrupo(c, a[3].toInt(), a[4].toInt(), a[5].toInt(), a[6].toInt());
    zktest::makeAgenteGrupo(c, grupo, QStringLiteral("09.01.001"));
    std::cout << "grupo " << grupo << "\n";
    return 0;
}

QString primeiro(const QByteArray& corpo, const char* padrao)
{
    const auto m = QRegularExpression(QString::fromLatin1(padrao)).match(QString::fromUtf8(corpo));
    return m.hasMatch() ? m.captured(1) : QString();
}

int servico(const QString& pasta)
{
    QDir().mkpath(pasta);
    const QDir d(pasta);
    zktest::AutoridadeTeste ac;
    zktest::Emissao e;
    e.cn = QStringLiteral("127.0.0.1");
    e.servidor = true;
    const zktest::CertificadoEmitido servidor = ac.emite(e);
    const zktest::CertificadoEmitido a1 = ac.emite({});
    const QByteArray senha = QByteArrayLiteral("senha-do-A1");
    const QString ca = ac.gravaPem(pasta);
    QFile f(d.filePath(QStringLiteral("a1.pfx")));
    f.open(QIODevice::WriteOnly);
    f.write(a1.pkcs12(senha));
    f.close();
    QFile fs(d.filePath(QStringLiteral("senha.txt")));
    fs.open(QIODevice::WriteOnly);
    fs.write(senha + '\n');
    fs.close();

    Servico sv(servidor, ac.certificadoPem(), zktest::esocial::pastaEsquemas());
    // Batch protocol -> the event ids it carried; the first batch is refused.
    QMap<QString, QStringList> lotes;
    int numero = 0;
    sv.respondeCom([&](const Servico::Pedido& p) -> Servico::Resposta {
        if (p.acao == zk::esocial::acaoSoap(zk::esocial::Servico::Envio)) {
            const QString protocolo = QStringLiteral("1.2.202612.%1").arg(++numero, 19, 10, QLatin1Char('0'));
            QStringList ids;
            for (const QByteArray& ev : p.eventos)
                ids << primeiro(ev, "Id=\"([^\"]+)\"");
            lotes.insert(protocolo, ids);
            std::cout << "lote " << protocolo.toStdString() << ": " << ids.join(u' ').toStdString() << std::endl;
            return { 200, Servico::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), protocolo), 0 };
        }
        if (p.acao == zk::esocial::acaoSoap(zk::esocial::Servico::Consulta)) {
            const QString protocolo = primeiro(p.corpo, "<protocoloEnvio>([^<]+)</protocoloEnvio>");
            const bool recusado = protocolo.endsWith(QStringLiteral("0000000000000000001"));
            QList<Servico::EventoRetorno> eventos;
            int recibo = 0;
            for (const QString& id : lotes.value(protocolo)) {
                Servico::EventoRetorno r;
                r.id = id;
                if (recusado) {
                    r.codigo = 401;
                    r.descricao = QStringLiteral("Lote processado, porém com erros.");
                    r.ocorrencias = { QStringLiteral(
                        "1765|O exame informado não corresponde ao procedimento diagnóstico da Tabela 27.") };
                } else
                    r.recibo = QStringLiteral("1.2.%1").arg(numero * 1000 + ++recibo, 19, 10, QLatin1Char('0'));
                eventos << r;
            }
            std::cout << "consulta " << protocolo.toStdString() << (recusado ? ": recusado" : ": aceito") << std::endl;
            return { 200,
                Servico::retornoConsulta(201, QStringLiteral("Lote processado com sucesso."), protocolo, eventos), 0 };
        }
        return { 500, Servico::falha(QStringLiteral("soap:Server"), QStringLiteral("serviço não simulado")), 0 };
    });

    QFile ini(d.filePath(QStringLiteral("Instalacao.ini")));
    ini.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream t(&ini);
    t << "[General]\n"
      << "eSocialRestritaEnvio=" << sv.url(QStringLiteral("envio")) << "\n"
      << "eSocialRestritaConsulta=" << sv.url(QStringLiteral("consulta")) << "\n"
      << "eSocialRestritaDownload=" << sv.url(QStringLiteral("download")) << "\n"
      << "eSocialCadeiaCertificados=" << ca << "\n"
      << "eSocialProducaoEnvio=" << sv.url(QStringLiteral("envio")) << "\n"
      << "eSocialProducaoConsulta=" << sv.url(QStringLiteral("consulta")) << "\n"
      << "eSocialProducaoDownload=" << sv.url(QStringLiteral("download")) << "\n"
      << "TransmissorCnpjFixo=98.765.432/0001-10\n";
    t.flush();
    ini.close();
    std::cout << "servindo em " << sv.url(QString()).toStdString() << "; "
              << d.filePath(QStringLiteral("Instalacao.ini")).toStdString() << std::endl;
    std::string linha;
    while (std::getline(std::cin, linha)) { }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    try {
        if (a.size() == 3 && a[1] == QStringLiteral("prepara"))
            return prepara(a[2]);
        if (a.size() == 7 && a[1] == QStringLiteral("escopo"))
            return escopo(a);
        if (a.size() == 3 && a[1] == QStringLiteral("servico"))
            return servico(a[2]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cerr << "uso: zk_passeio_esocial prepara <banco.fdb> | escopo <banco.fdb> <cliente> <setor> <funcao> <ano> | "
                 "servico <pasta>\n";
    return 2;
}

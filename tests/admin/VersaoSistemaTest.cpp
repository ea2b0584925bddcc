// Version list and update download against a server of the test's own on
// 127.0.0.1: the comparison table, the list's digest, and the refusal of an
// archive whose digest differs.
#include "admin/VersaoSistema.h"
#include "platform/common/Error.h"
#include "platform/net/ServidorHttpTeste.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace VersaoSistema;

TEST(VersaoSistema, ComparisonPartByPart)
{
    struct Caso {
        const char* nova;
        const char* instalada;
        bool desatualizada;
    } casos[] = {
        {"9.9.1.12", "9.9.1.9", true}, // as text "99112" would sort before "9919"
        {"9.9.1.9", "9.9.1.12", false},
        {"9.9.1.12", "9.9.1.12", false},
        {"10.0.0.1", "9.9.9.9", true},
        {"10.0.0.2", "10.0.0.1", true},
        {"10.0", "10.0.0.0", false},
        {"", "10.0.0.1", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(desatualizada(QString::fromUtf8(c.nova), QString::fromUtf8(c.instalada)), c.desatualizada)
            << c.nova << " x " << c.instalada;
    EXPECT_EQ(numeroVersao(QStringLiteral("9.9.1.12")), QStringLiteral("99112"));
}

TEST(VersaoSistema, ListIsReadInEitherEncodingAndGivesItsDigest)
{
    const QByteArray digest(64, 'a');
    // The E3, E7 and F5 bytes are Latin-1 letters and not valid UTF-8 in this order. The literal
    // is split after \xF5 because the "e" that follows is a hex digit and would be taken into the
    // escape.
    const Lista l = interpreta(QByteArray("Vers\xE3o 9.9.1.12\r\n- corre\xE7\xF5" "es\r\nSHA-256: ") + digest + "\r\n");
    ASSERT_TRUE(l.lida);
    EXPECT_EQ(l.versaoNova, QStringLiteral("9.9.1.12"));
    // The digest line is kept out of the lines shown to the user, and the CR of each CRLF ending
    // is gone.
    EXPECT_EQ(l.linhas, QStringList({QStringLiteral("Versão 9.9.1.12"), QStringLiteral("- correções")}));
    EXPECT_EQ(l.digest, QString::fromLatin1(digest));
    EXPECT_FALSE(interpreta(QByteArray()).lida);
    // https may go to any host here, plain http only to this machine, and a file address is
    // refused.
    EXPECT_TRUE(enderecoPermitido(QStringLiteral("https://exemplo.com.br/download/")));
    EXPECT_TRUE(enderecoPermitido(QStringLiteral("http://127.0.0.1:8080/x")));
    EXPECT_FALSE(enderecoPermitido(QStringLiteral("http://exemplo.com.br/download/")));
    EXPECT_FALSE(enderecoPermitido(QStringLiteral("file:///etc/passwd")));
}

TEST(VersaoSistema, DownloadKeptOnlyWhenTheDigestMatches)
{
    // The three bytes at the end bring the archive to 100003 bytes, so a copy cut short would
    // differ in both size and content.
    const QByteArray arquivo = QByteArray(100000, 'Z') + "fim";
    const QByteArray certo = QCryptographicHash::hash(arquivo, QCryptographicHash::Sha256).toHex();
    // This list is in UTF-8 and labels its digest "SHA256=", where the previous test used Latin-1
    // and "SHA-256: ". Both spellings must be read.
    const QByteArray lista = "Versão 10.0.0.9\nnovidades\nSHA256=" + certo + "\n";
    // The handler holds references to lista and arquivo. Both are declared before the server, so
    // they are still alive while it is being destroyed.
    zktest::ServidorHttpTeste srv([&](const zktest::PedidoHttp& p) {
        zktest::RespostaHttp r;
        r.tipo = "application/octet-stream";
        if (p.caminho == "/dl/versoes.txt")
            r.corpo = lista;
        else if (p.caminho == "/dl/zkupd.rar")
            r.corpo = arquivo;
        else
            r.status = 404;
        return r;
    });
    QTemporaryDir dir;
    zk::net::HttpClient http;
    // srv.base() already ends in a slash, and buscaLista adds the list's file name, which makes
    // the path /dl/versoes.txt.
    const QString base = srv.base() + QStringLiteral("dl/");
    const Lista l = buscaLista(http, base, dir.filePath(QStringLiteral("versoes.txt")));
    ASSERT_TRUE(l.lida);
    EXPECT_EQ(l.versaoNova, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(l.digest, QString::fromLatin1(certo));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("versoes.txt"))));

    const QString destino = dir.filePath(QStringLiteral("zkupd_10009_.rar"));
    qint64 visto = 0;
    // The callback keeps the last received count, so after the download it must equal the whole
    // size, 100003.
    baixaAtualizacao(http, base + QStringLiteral("zkupd.rar"), destino, l.digest, [&](qint64 rec, qint64) {
        visto = rec;
        return true;
    });
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), arquivo);
    EXPECT_EQ(visto, arquivo.size());
    f.close();

    // The first two cases ask for an archive the server does have, so only the digest can cause
    // the refusal; an empty digest is refused, not skipped. The third has the right digest but
    // gets a 404.
    struct Caso {
        const char* nome;
        QString url;
        QString digest;
    } recusas[] = {
        {"wrong digest", base + QStringLiteral("zkupd.rar"), QString(64, QLatin1Char('0'))},
        {"no digest", base + QStringLiteral("zkupd.rar"), QString()},
        {"missing file", base + QStringLiteral("falta.rar"), QString::fromLatin1(certo)},
    };
    for (const Caso& c : recusas) {
        const QString alvo = dir.filePath(QStringLiteral("recusado.rar"));
        // The three failures must give the same message. An exception of another type would leave
        // the loop and fail the test.
        try {
            baixaAtualizacao(http, c.url, alvo, c.digest);
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Falha no Download da atualização.")) << c.nome;
        }
        // A refused archive must not stay on disk under its final name, where it could be taken
        // for a good one.
        EXPECT_FALSE(QFile::exists(alvo)) << c.nome;
    }
    // No list at all: nothing read, nothing compared.
    EXPECT_FALSE(buscaLista(http, srv.base() + QStringLiteral("outra/"), dir.filePath(QStringLiteral("v2.txt"))).lida);
}

// The internet test makes a connection now: any answer of the server counts,
// nothing listening or a refused address is no connection.
TEST(VersaoSistema, InternetIsReachableWhenTheProbedAddressAnswers)
{
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp& p) {
        zktest::RespostaHttp r;
        r.tipo = "text/html";
        r.status = p.caminho == "/fora" ? 404 : 200;
        r.corpo = "ok";
        return r;
    });
    zk::net::HttpClient http;
    struct Caso {
        QString endereco;
        bool conectado;
    } casos[] = {
        {srv.base(), true},
        {srv.base() + QStringLiteral("fora"), true},           // an error page is still an answer
        {QStringLiteral("http://127.0.0.1:1/"), false},        // nothing listens there
        {QStringLiteral("http://exemplo.com.br/"), false},     // plain http away from this machine: refused
        {QString(), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(IsConnected(http, c.endereco), c.conectado) << c.endereco.toStdString();
    // Only the first two addresses point at this server, and each probe makes one request. The
    // other three must fail without reaching it.
    EXPECT_EQ(srv.pedidos().size(), 2);
}

// A list that cannot be fetched leaves no file behind, not even one an
// earlier check saved.
TEST(VersaoSistema, ListThatCannotBeFetchedLeavesNoOldFile)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("versoes.txt"));
    {
        // The inner block closes the file, so its bytes are written before buscaLista works on the
        // same path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Versao 99.0.0.0\n");
    }
    zk::net::HttpClient http;
    EXPECT_FALSE(buscaLista(http, QStringLiteral("http://127.0.0.1:1/dl/"), arquivo).lida);
    EXPECT_FALSE(QFile::exists(arquivo));
}

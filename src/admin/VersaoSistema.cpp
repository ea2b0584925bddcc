/*
 * Finds out whether a newer version has been published and downloads its archive. buscaLista
 * fetches the list and passes it to interpreta, which separates the history lines from the digest
 * line; desatualizada then compares the version found with the installed one. baixaAtualizacao
 * takes the expected digest as an argument and refuses to start without one. Every request made
 * here first passes enderecoPermitido.
 */
#include "admin/VersaoSistema.h"

#include "core/GeralSistema.h"
#include "core/GeralTextos.h"
#include "core/Instalacao.h"
#include "platform/common/Error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>

namespace VersaoSistema {

namespace {
const QString Falha = QStringLiteral("Falha no Download da atualização.");

// Lets a folder be configured with or without its final slash before a file name is appended.
QString comBarra(QString s)
{
    if (!s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}
} // namespace

QString PastaDownload()
{
    return Instalacao::valor(QStringLiteral("EnderecoDownloadVersoes"),
                             comBarra(Instalacao::EnderecoSite()) + QStringLiteral("download/"));
}

QString ArquivoAtualizacao()
{
    return Instalacao::valor(QStringLiteral("ArquivoAtualizacao"), QStringLiteral("zkupd.rar"));
}

// Brought to the same form as the digest that interpreta extracts: lower case, no spaces around
// it.
QString DigestAtualizacao()
{
    return Instalacao::valor(QStringLiteral("DigestAtualizacao"), QString()).trimmed().toLower();
}

QString EnderecoTesteInternet()
{
    return Instalacao::valor(QStringLiteral("EnderecoTesteInternet"), Instalacao::EnderecoSite());
}

bool IsConnected(zk::net::HttpClient& http, const QString& endereco)
{
    // The probe is bounded to 5 seconds for connecting and 10 seconds in all, with at most 1 MiB
    // of body. A refused address returns before any traffic.
    if (!enderecoPermitido(endereco))
        return false;
    zk::net::HttpRequest req;
    req.url = endereco;
    req.connectTimeoutMs = 5000;
    req.timeoutMs = 10000;
    req.maxBodyBytes = 1024 * 1024;
    const zk::net::HttpResult r = http.send(req);
    // An answer too long to keep was still an answer.
    return r.completed() || r.status > 0 || r.error == zk::net::HttpError::TooLarge;
}

bool IsConnected()
{
    zk::net::HttpClient http;
    return IsConnected(http, EnderecoTesteInternet());
}

Lista interpreta(const QByteArray& bytes)
{
    Lista l;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are decoded again from the start as windows-1252, so accented
    // history lines stay readable.
    if (utf8.hasError()) {
        QStringDecoder win("windows-1252");
        texto = win.decode(bytes);
    }
    // A byte order mark left in place would shift the fixed position from which the version is
    // cut.
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    static const QRegularExpression digestRe(QStringLiteral("^\\s*SHA-?256\\s*[:=]\\s*([0-9A-Fa-f]{64})\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& linha : linhas) {
        const auto m = digestRe.match(linha);
        if (m.hasMatch()) {
            // The first digest wins. Further digest lines are ignored but still kept out of the
            // history.
            if (l.digest.isEmpty())
                l.digest = m.captured(1).toLower();
            continue;
        }
        l.linhas << linha;
    }
    // Trailing blank lines go first, so a list made only of blank lines or digests stays unread.
    while (!l.linhas.isEmpty() && l.linhas.constLast().isEmpty())
        l.linhas.removeLast();
    if (!l.linhas.isEmpty()) {
        l.versaoNova = l.linhas.constFirst().mid(7, 20).trimmed();
        l.lida = true;
    }
    return l;
}

bool enderecoPermitido(const QString& url)
{
    const QUrl u(url);
    if (!u.isValid())
        return false;
    if (u.scheme() == u"https")
        return true;
    // QUrl gives scheme and host in lower case and an IPv6 host without brackets, so plain
    // comparisons are enough.
    const QString host = u.host();
    const bool loopback = host == u"localhost" || host == u"::1" || host.startsWith(QStringLiteral("127."));
    return u.scheme() == u"http" && loopback;
}

Lista buscaLista(zk::net::HttpClient& http, const QString& pasta, const QString& arquivoTemp)
{
    const QString url = comBarra(pasta) + QStringLiteral("versoes.txt");
    // A list left from an earlier check is never taken for this one.
    QFile::remove(arquivoTemp);
    if (!enderecoPermitido(url))
        return {};
    const zk::net::HttpResult r = http.get(url, {}, 30000);
    if (!r.ok())
        return {};
    // The copy on disk is a by-product: the result is parsed from the body in memory, and a failed
    // write does not change it.
    QSaveFile f(arquivoTemp);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(r.body);
        f.commit();
    }
    return interpreta(r.body);
}

bool desatualizada(const QString& versaoNova, const QString& versaoInstalada)
{
    if (versaoNova.trimmed().isEmpty())
        return false;
    return Geral::ComparaVersao(versaoNova, versaoInstalada) > 0;
}

QString numeroVersao(const QString& versao)
{
    return Geral::soNumeros(versao);
}

void baixaAtualizacao(zk::net::HttpClient& http, const QString& url, const QString& destino,
                      const QString& digestEsperado, const Progresso& progresso)
{
    const QString esperado = digestEsperado.trimmed().toLower();
    if (!enderecoPermitido(url))
        throw zk::Error(Falha, QStringLiteral("endereço recusado: ") + url);
    // A SHA-256 digest is 32 bytes, hence 64 hex digits. A missing digest is stopped here, before
    // anything is downloaded.
    if (esperado.size() != 64)
        throw zk::Error(Falha, QStringLiteral("nenhum resumo SHA-256 publicado para a atualização"));
    if (progresso)
        http.setProgress(progresso);
    zk::net::HttpRequest req;
    req.url = url;
    req.timeoutMs = 0;
    req.maxBodyBytes = 2LL * 1024 * 1024 * 1024;
    const zk::net::HttpResult r = http.send(req);
    // The callback belongs to this call but the client to the caller, so it is removed before the
    // result is checked and possibly thrown on.
    http.setProgress({});
    if (!r.ok())
        throw zk::Error(Falha, r.errorText.isEmpty() ? QStringLiteral("HTTP %1").arg(r.status) : r.errorText);
    // Hashed in memory before the target is opened, so an archive with another digest does not
    // reach the disk.
    const QString obtido = QString::fromLatin1(QCryptographicHash::hash(r.body, QCryptographicHash::Sha256).toHex());
    if (obtido != esperado)
        throw zk::Error(Falha, QStringLiteral("resumo SHA-256 diferente do publicado"));
    QSaveFile f(destino);
    // A short write counts as a failure too. QSaveFile replaces the target at commit, so until
    // then destino stays as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(r.body) != r.body.size() || !f.commit())
        throw zk::Error(Falha, f.errorString());
}

} // namespace VersaoSistema

/*
 * Converts the connection settings between the five-line file, the settings screen's checks and
 * the forms the database layer needs. `le` gives either a complete set or the defaults, and
 * `grava` trims and normalises what it writes. The server box stays one text in the struct; `host`
 * and `porta` split it at each call, and both `valida` and `conexao` rely on that split, so they
 * agree on what a usable server is.
 */
#include "core/ConfigBD.h"

#include "platform/common/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace {
// Leaves *out alone on failure, so the caller's default survives a bad text.
bool lerInteiro(const QString& s, int minimo, int maximo, int* out)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok || v < minimo || v > maximo)
        return false;
    *out = v;
    return true;
}
} // namespace

ConfigBD ConfigBD::le(const QString& arquivo, Leitura* resultado)
{
    ConfigBD cfg;
    // Each return of the reading goes through here, so fields filled before a later line proved
    // bad are dropped and do not reach the caller.
    auto fim = [&](Leitura l) {
        if (resultado)
            *resultado = l;
        return l == Leitura::Lido ? cfg : ConfigBD{};
    };
    QFile f(arquivo);
    if (!f.exists())
        return fim(Leitura::Inexistente);
    if (!f.open(QIODevice::ReadOnly))
        return fim(Leitura::Invalido);
    const QByteArray bytes = f.read(64 * 1024);
    QStringDecoder dec("windows-1252");
    const QString text = dec.decode(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting at LF and dropping one trailing CR reads files with either line ending.
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // Four lines are enough to connect; a missing fifth line is an empty
    // company name.
    if (lines.size() < 4)
        return fim(Leitura::Invalido);
    cfg.servidor = lines[0].trimmed();
    cfg.banco = lines[1].trimmed();
    if (!lerInteiro(lines[2], 0, 1, &cfg.tipoConexao) || !lerInteiro(lines[3], 0, 2, &cfg.protocolo))
        return fim(Leitura::Invalido);
    cfg.empresa = lines.size() > 4 ? lines[4].trimmed() : QString();
    // Only the database path is required here; an empty server or company still counts as read and
    // is left to `valida`.
    if (cfg.banco.isEmpty())
        return fim(Leitura::Invalido);
    return fim(Leitura::Lido);
}

void ConfigBD::grava(const QString& arquivo) const
{
    const QString texto = servidor.trimmed().toLower() + QStringLiteral("\r\n") + banco.trimmed() + QStringLiteral("\r\n")
                          + QString::number(tipoConexao) + QStringLiteral("\r\n") + QString::number(protocolo)
                          + QStringLiteral("\r\n") + empresa.trimmed().toUpper() + QStringLiteral("\r\n");
    // Encoded before the file is touched: a character outside WIN1252 ends the saving with the old
    // file intact.
    QStringEncoder enc("windows-1252");
    const QByteArray bytes = enc.encode(texto);
    if (enc.hasError())
        throw zk::Error(QStringLiteral("As configurações contêm caracteres que não podem ser gravados."), arquivo);
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // QSaveFile writes beside the target and replaces it at commit, so a failure in any of the
    // steps below leaves the earlier settings in place.
    QSaveFile f(arquivo);
    // The settings are the user's only (0600), whatever the file had before.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || f.write(bytes) != bytes.size() || !f.commit())
        throw zk::Error(QStringLiteral("Não foi possível gravar o arquivo de configuração."),
                        arquivo + QStringLiteral(": ") + f.errorString());
}

ConfigBD::Erro ConfigBD::valida() const
{
    if (empresa.trimmed().isEmpty())
        return {QStringLiteral("Empresa inexistente."), QStringLiteral("empresa")};
    if (remoto() && servidor.trimmed().isEmpty())
        return {QStringLiteral("Servidor inexistente"), QStringLiteral("servidor")};
    // Runs after the empty-server check, so this message is left for a server text that is there
    // but does not split into a host and a port.
    if (remoto() && (host().isEmpty() || porta() == 0))
        return { QStringLiteral("Porta do servidor inválida. Informe o servidor como nome/porta, "
                                "por exemplo 192.168.0.10/3050."),
            QStringLiteral("servidor") };
    if (banco.trimmed().isEmpty())
        return {QStringLiteral("Banco de Dados inexistente"), QStringLiteral("banco")};
    return {};
}

QString ConfigBD::host() const
{
    const QString s = servidor.trimmed().toLower();
    // The last slash separates the port: "SRV/3061" gives "srv", and a text without a slash is all
    // host.
    const int barra = s.lastIndexOf(QLatin1Char('/'));
    return (barra < 0 ? s : s.left(barra)).trimmed();
}

// "srv" gives 3050, "srv/3061" gives 3061, and "srv/", "srv/abc" and "srv/70000" give 0.
int ConfigBD::porta() const
{
    const QString s = servidor.trimmed();
    const int barra = s.lastIndexOf(QLatin1Char('/'));
    if (barra < 0)
        return kPortaPadrao;
    const QString texto = s.mid(barra + 1).trimmed();
    int p = 0;
    // isDigit also accepts the digits of other scripts, hence the second test; signs and inner
    // blanks are refused here too.
    for (const QChar c : texto)
        if (!c.isDigit() || c.unicode() > 0x7f)
            return 0;
    if (texto.isEmpty() || texto.size() > 5 || !lerInteiro(texto, 1, 65535, &p))
        return 0;
    return p;
}

zk::data::ConnectionParams ConfigBD::conexao() const
{
    zk::data::ConnectionParams p;
    // A local connection leaves server and port at their defaults.
    if (remoto()) {
        p.server = host();
        p.port = porta();
    }
    p.database = banco.trimmed();
    return p;
}

// Uses the fields as stored, port included: "srv/3061" with protocol 0 gives "srv/3061:" and the
// path. An unknown protocol is treated as TCP/IP.
QString ConfigBD::nomeBanco() const
{
    if (!remoto())
        return banco;
    switch (protocolo) {
    case 1:
        return QStringLiteral("\\\\") + servidor + QLatin1Char('\\') + banco;
    case 2:
        return servidor + QLatin1Char('@') + banco;
    default:
        return servidor + QLatin1Char(':') + banco;
    }
}

// "sub/Outro.cfg" gives Outro.cfg directly in pastaUsuario.
QString arquivoConfigBD(const QString& pastaUsuario, const QString& argumento)
{
    // The argument names a file in the per-user folder; a path in it would
    // point elsewhere, so only its file name is used.
    const QString nome = argumento.isEmpty() ? QStringLiteral("ConfigBD.cfg") : QFileInfo(argumento).fileName();
    return QDir(pastaUsuario).filePath(nome);
}

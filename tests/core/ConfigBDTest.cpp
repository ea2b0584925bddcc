// The connection-settings file: exact format, round trip and damaged files.
#include "core/ConfigBD.h"
#include "platform/common/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes and reads connection-settings files in a temporary folder and compares their exact bytes,
// the settings read back and the outcome that ConfigBD::le reports through its second argument.
// Other tests need no file: they set the fields directly and check what valida, nomeBanco, host,
// porta and conexao derive from them. In valida an empty message means accepted, and otherwise
// `campo` names the field at fault. The two helpers work on raw bytes, so neither line ends nor
// encoding are changed on the way.
QByteArray conteudo(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failure there leaves only this helper, not the
// calling test. The file is closed when `f` goes out of scope, before the caller reads it.
void grava(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ConfigBDTest, RoundTripIsFiveWin1252LinesWithCrLf)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("ConfigBD.cfg"));
    ConfigBD c;
    c.servidor = QStringLiteral("Servidor01");
    c.banco = QStringLiteral("C:\\Dados\\TOLVANE.FDB");
    c.tipoConexao = 1;
    c.protocolo = 0;
    c.empresa = QStringLiteral("clínica são joão");
    c.grava(path);
    // The server is written in lower case and the company in upper case, while the path keeps its
    // case. Each accented letter is one byte, CD for Í and C3 for Ã; in UTF-8 it would be two.
    EXPECT_EQ(conteudo(path), QByteArray("servidor01\r\nC:\\Dados\\TOLVANE.FDB\r\n1\r\n0\r\nCL\xCDNICA S\xC3O JO\xC3O\r\n"));
    ConfigBD::Leitura l;
    const ConfigBD lido = ConfigBD::le(path, &l);
    EXPECT_EQ(l, ConfigBD::Leitura::Lido);
    EXPECT_EQ(lido.servidor, QStringLiteral("servidor01"));
    EXPECT_EQ(lido.empresa, QStringLiteral("CLÍNICA SÃO JOÃO"));
    EXPECT_EQ(lido.tipoConexao, 1);
    // With connection type 1 and protocol 0 the name is the server, a colon and the path.
    EXPECT_EQ(lido.nomeBanco(), QStringLiteral("servidor01:C:\\Dados\\TOLVANE.FDB"));
}

TEST(ConfigBDTest, DamagedFilesFallBackToDefaults)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("c.cfg"));
    struct Caso {
        QByteArray bytes;
        ConfigBD::Leitura esperado;
    };
    // The missing fifth line is accepted, but a missing fourth is not. The garbage case gives its
    // length explicitly, because its first byte is zero and would otherwise end the text.
    const Caso casos[] = {
        {"srv\r\n/db.fdb\r\n0\r\n0\r\nEMPRESA\r\n", ConfigBD::Leitura::Lido},
        {"srv\n/db.fdb\n0\n0\n", ConfigBD::Leitura::Lido},            // four lines, LF only: company empty
        {"srv\r\n/db.fdb\r\n0\r\n", ConfigBD::Leitura::Invalido},     // short
        {"srv\r\n/db.fdb\r\nx\r\n0\r\nE\r\n", ConfigBD::Leitura::Invalido}, // not a number
        {"srv\r\n/db.fdb\r\n7\r\n0\r\nE\r\n", ConfigBD::Leitura::Invalido}, // out of range
        {"srv\r\n\r\n0\r\n0\r\nE\r\n", ConfigBD::Leitura::Invalido},  // no database path
        {QByteArray("\x00\xff\xfe garbage", 12), ConfigBD::Leitura::Invalido},
        {"", ConfigBD::Leitura::Invalido},
    };
    for (const Caso& c : casos) {
        grava(path, c.bytes);
        // Not initialised, so le must set it on every path.
        ConfigBD::Leitura l;
        const ConfigBD cfg = ConfigBD::le(path, &l);
        EXPECT_EQ(l, c.esperado) << c.bytes.toStdString();
        // A refused file yields defaults as a whole: even where the path line was readable, as in
        // the case with 7 as connection type, `banco` comes back empty.
        if (l != ConfigBD::Leitura::Lido) {
            EXPECT_TRUE(cfg.banco.isEmpty());
            EXPECT_EQ(cfg.tipoConexao, 0);
        }
    }
    ConfigBD::Leitura l;
    ConfigBD::le(tmp.filePath(QStringLiteral("nao-existe.cfg")), &l);
    // A missing file is told apart from a damaged one.
    EXPECT_EQ(l, ConfigBD::Leitura::Inexistente);
}

TEST(ConfigBDTest, ChecksInTheScreensOrder)
{
    ConfigBD c;
    // Company, server and database are all empty here, yet only the company is reported: the first
    // fault found wins.
    EXPECT_EQ(c.valida().mensagem, QStringLiteral("Empresa inexistente."));
    c.empresa = QStringLiteral("  X ");
    c.tipoConexao = 1;
    EXPECT_EQ(c.valida().mensagem, QStringLiteral("Servidor inexistente"));
    EXPECT_EQ(c.valida().campo, QStringLiteral("servidor"));
    c.tipoConexao = 0; // local: an empty server is fine
    EXPECT_EQ(c.valida().mensagem, QStringLiteral("Banco de Dados inexistente"));
    c.banco = QStringLiteral("/x.fdb");
    EXPECT_TRUE(c.valida().mensagem.isEmpty());
}

TEST(ConfigBDTest, DatabaseNameByProtocolAndFileNameByArgument)
{
    ConfigBD c;
    c.servidor = QStringLiteral("srv");
    c.banco = QStringLiteral("D:\\db.fdb");
    // The connection type is still 0, so the server that is filled in does not appear in the name.
    EXPECT_EQ(c.nomeBanco(), QStringLiteral("D:\\db.fdb"));
    c.tipoConexao = 1;
    c.protocolo = 1;
    // Without the C++ escapes this is \\srv\D:\db.fdb.
    EXPECT_EQ(c.nomeBanco(), QStringLiteral("\\\\srv\\D:\\db.fdb"));
    c.protocolo = 2;
    EXPECT_EQ(c.nomeBanco(), QStringLiteral("srv@D:\\db.fdb"));
    // An empty argument gives the default file name.
    EXPECT_EQ(arquivoConfigBD(QStringLiteral("/home/u/Velmorawork"), QString()),
              QStringLiteral("/home/u/Velmorawork/ConfigBD.cfg"));
    EXPECT_EQ(arquivoConfigBD(QStringLiteral("/home/u/Velmorawork"), QStringLiteral("outra.cfg")),
              QStringLiteral("/home/u/Velmorawork/outra.cfg"));
    // The argument names a file of the per-user folder, never another place.
    EXPECT_EQ(arquivoConfigBD(QStringLiteral("/home/u/Velmorawork"), QStringLiteral("../../etc/x.cfg")),
              QStringLiteral("/home/u/Velmorawork/x.cfg"));
}

// The server box takes Firebird's "host/port"; the connection then goes to
// that port, never to "host/port" as a host name on port 3050.
TEST(ConfigBDTest, TheServerBoxTakesAPortAfterASlash)
{
    // `host` and `porta` are checked for refused texts too; `aceito` tells whether valida lets the
    // text through.
    struct Caso {
        QString servidor;
        QString host;
        int porta;
        bool aceito;
    };
    // No slash gives port 3050. After a slash only digits from 1 to 65535 count, with blanks
    // around them ignored; everything else gives port 0 and is refused, even "+3050", which a
    // plain number conversion would accept. In "/3050" the port is good and the empty host is the
    // reason for the refusal.
    const Caso casos[] = {
        { QStringLiteral("Servidor01"), QStringLiteral("servidor01"), 3050, true },
        { QStringLiteral("127.0.0.1/3061"), QStringLiteral("127.0.0.1"), 3061, true },
        { QStringLiteral(" srv / 3051 "), QStringLiteral("srv"), 3051, true },
        { QStringLiteral("srv/65535"), QStringLiteral("srv"), 65535, true },
        { QStringLiteral("srv/"), QStringLiteral("srv"), 0, false },
        { QStringLiteral("srv/0"), QStringLiteral("srv"), 0, false },
        { QStringLiteral("srv/65536"), QStringLiteral("srv"), 0, false },
        { QStringLiteral("srv/+3050"), QStringLiteral("srv"), 0, false },
        { QStringLiteral("srv/30a"), QStringLiteral("srv"), 0, false },
        { QStringLiteral("/3050"), QString(), 3050, false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.servidor.toStdString());
        ConfigBD c;
        c.tipoConexao = 1;
        c.servidor = caso.servidor;
        c.banco = QStringLiteral("/srv/dados/TOLVANE.FDB");
        c.empresa = QStringLiteral("X");
        EXPECT_EQ(c.host(), caso.host);
        EXPECT_EQ(c.porta(), caso.porta);
        const ConfigBD::Erro e = c.valida();
        EXPECT_EQ(e.mensagem.isEmpty(), caso.aceito) << e.mensagem.toStdString();
        if (!caso.aceito) {
            EXPECT_EQ(e.campo, QStringLiteral("servidor"));
        }
        // The connection parameters are checked only for settings that valida accepts.
        if (caso.aceito) {
            const zk::data::ConnectionParams p = c.conexao();
            EXPECT_EQ(p.server, caso.host);
            EXPECT_EQ(p.port, caso.porta);
            EXPECT_EQ(p.database, c.banco);
        }
    }
    // A local connection goes to no server, whatever the box holds.
    ConfigBD local;
    // The connection type stays at its default of 0, which makes this a local connection.
    local.servidor = QStringLiteral("srv/3061");
    local.banco = QStringLiteral("/dados/TOLVANE.FDB");
    EXPECT_TRUE(local.conexao().server.isEmpty());
}

TEST(ConfigBDTest, TextThatWin1252CannotHoldIsRefusedWithAMessage)
{
    QTemporaryDir tmp;
    ConfigBD c;
    c.banco = QStringLiteral("/db.fdb");
    c.empresa = QStringLiteral("ΩΜΕΓΑ");
    // Greek capitals such as Ω have no Windows-1252 code, so writing throws instead of storing
    // replacement characters.
    EXPECT_THROW(c.grava(tmp.filePath(QStringLiteral("c.cfg"))), zk::Error);
    // The refusal must not leave an empty or partial file, which the next read would report as
    // invalid rather than missing.
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("c.cfg"))));
}

} // namespace

/*
 * Builds a private Firebird root in a temporary folder and runs the server process on it. The
 * first start() goes through prepare(), which writes the configuration and makes the security
 * database with isql-fb; later starts reuse the same folder, port and password. Both programs run
 * with the environment kept in m_env, which points them at the private root.
 */
#include "support/FirebirdServer.h"

#include "platform/common/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace zktest {

namespace {
const QString kServer = QStringLiteral("/usr/sbin/firebird");
const QString kHome = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");

int freePort()
{
    // Listening on port 0 makes the system choose an unused port. The socket closes on return, so
    // that the server can bind the same number.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}
} // namespace

FirebirdServer::FirebirdServer(int port, const QString& pastaBase)
    : m_dir((pastaBase.isEmpty() ? QDir::tempPath() : pastaBase) + u'/' + QCoreApplication::applicationName()
        + QStringLiteral("-XXXXXX"))
    , m_port(port)
{
}

FirebirdServer::~FirebirdServer()
{
    // The process ends before the members are destroyed, since m_dir then removes the folder the
    // server works in.
    stop();
}

bool FirebirdServer::available()
{
    return QFile::exists(kServer) && QFile::exists(kHome + QStringLiteral("/intl/libfbintl.so"))
        && !QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty();
}

zk::data::ConnectionParams FirebirdServer::params(const QString& databaseFile) const
{
    zk::data::ConnectionParams p;
    p.server = QStringLiteral("127.0.0.1");
    p.port = m_port;
    // The path is the one the server process opens, which works because it runs on the same
    // machine as the test.
    p.database = QDir(m_dir.path()).filePath(databaseFile);
    p.user = QStringLiteral("SYSDBA");
    p.password = m_password;
    return p;
}

void FirebirdServer::prepare()
{
    if (!available())
        throw zk::Error(QStringLiteral("Servidor Firebird não instalado."), kServer);
    const QString root = m_dir.filePath(QStringLiteral("root"));
    QDir().mkpath(root);
    QDir().mkpath(m_dir.filePath(QStringLiteral("lock")));
    // The rest of the installation is only linked into the private root, so FIREBIRD can name a
    // folder that holds the test's own configuration files.
    for (const char* item : { "UDF", "firebird.msg", "lib", "plugins", "plugins.conf" })
        QFile::link(kHome + u'/' + QString::fromLatin1(item), root + u'/' + QString::fromLatin1(item));
    // The character sets: the engine takes a symbol of the intl module only
    // when the module's path is its real path, so a linked folder or file
    // leaves every character set but NONE and OCTETS "not installed". The
    // module is copied; fbintl.conf names it as $(root)/intl/fbintl.
    const QString intl = root + QStringLiteral("/intl");
    QDir().mkpath(intl);
    for (const char* item : { "libfbintl.so", "fbintl.conf" }) {
        const QString nome = QString::fromLatin1(item);
        if (!QFile::copy(QFileInfo(kHome + QStringLiteral("/intl/") + nome).canonicalFilePath(), intl + u'/' + nome))
            throw zk::Error(QStringLiteral("Não foi possível preparar o servidor de testes."),
                kHome + QStringLiteral("/intl/") + nome);
    }
    // Opening the file for writing is enough to create it empty.
    QFile(root + QStringLiteral("/databases.conf")).open(QIODevice::WriteOnly);
    // A port given to the constructor is kept; only 0 is replaced, and the chosen number stays for
    // params() and later starts.
    if (m_port == 0)
        m_port = freePort();
    const QString security = m_dir.filePath(QStringLiteral("security3.fdb"));
    {
        // The block ends the life of conf, so the file is written out before isql-fb reads it.
        QFile conf(root + QStringLiteral("/firebird.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n"
                                  "ServerMode = Super\nAuthServer = Srp\nAuthClient = Srp\nWireCrypt = Enabled\n"
                                  "UdfAccess = None\n")
                       .arg(m_port)
                       .arg(security)
                       .toUtf8());
    }
    // A 64-bit number in base 36 gives at most 13 digits and lower-case letters, so it needs no
    // escaping inside the quotes of the SQL below.
    m_password = QString::number(QRandomGenerator::system()->generate64(), 36);

    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("FIREBIRD"), root);
    m_env.insert(QStringLiteral("FIREBIRD_LOCK"), m_dir.filePath(QStringLiteral("lock")));

    // The security database and its SYSDBA, made with the embedded engine.
    QFile boot(m_dir.filePath(QStringLiteral("boot.sql")));
    boot.open(QIODevice::WriteOnly);
    boot.write(QStringLiteral(
        "CREATE DATABASE '%1' USER 'SYSDBA';\nCREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\nCOMMIT;\n")
                   .arg(security, m_password)
                   .toUtf8());
    // Closing flushes the script to disk before isql-fb opens it by name.
    boot.close();
    QProcess isql;
    isql.setProcessEnvironment(m_env);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), { QStringLiteral("-q"), QStringLiteral("-i"), boot.fileName() });
    if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
        throw zk::Error(
            QStringLiteral("Não foi possível preparar o servidor de testes."), QString::fromUtf8(isql.readAll()));
    // Set only after every step succeeded.
    m_prepared = true;
}

void FirebirdServer::start()
{
    if (running())
        return;
    if (!m_prepared)
        prepare();
    m_proc.setProcessEnvironment(m_env);
    m_proc.setProcessChannelMode(QProcess::MergedChannels);
    m_proc.start(kServer, {});
    if (!m_proc.waitForStarted(10000))
        throw zk::Error(QStringLiteral("O servidor de testes não iniciou."), m_proc.errorString());
    // The process being started does not mean the port is open, so connections are tried up to 100
    // times. The loop ends early when the process has died, and its output becomes the error's
    // detail.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (s.waitForConnected(100))
            return;
        if (m_proc.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    throw zk::Error(QStringLiteral("O servidor de testes não respondeu."), QString::fromUtf8(m_proc.readAll()));
}

void FirebirdServer::stop()
{
    if (m_proc.state() == QProcess::NotRunning)
        return;
    // The server gets 5 seconds to end by itself before it is killed. The folder stays, so start()
    // can bring it back.
    m_proc.terminate();
    if (!m_proc.waitForFinished(5000)) {
        m_proc.kill();
        m_proc.waitForFinished(2000);
    }
}

} // namespace zktest

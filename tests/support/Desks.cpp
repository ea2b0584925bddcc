/*
 * Holds both ends of a conversation between a test and copies of its own binary. In the child,
 * registrations made before main fill a table of desk functions, and runDeskIfAsked picks one by
 * name and turns its outcome into an exit code. In the parent, Desk starts the copy, passes the
 * connection parameters through the environment and exchanges text lines over the standard
 * streams. primeiraGravaSegundaRecusada drives two such desks through a conflicting save.
 */
#include "support/Desks.h"

#include "platform/common/Error.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcessEnvironment>

#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

namespace zktest {

namespace {

// Created on first use, because registrations run during static initialisation, whose order across
// source files is not defined.
QMap<QString, DeskMain>& registry()
{
    static QMap<QString, DeskMain> r;
    return r;
}

const char* const kArg = "--desk";

QString env(const char* name)
{
    return QString::fromUtf8(qgetenv(name));
}

} // namespace

DeskRegistration::DeskRegistration(const char* name, DeskMain main)
{
    registry().insert(QString::fromLatin1(name), main);
}

bool runDeskIfAsked(int argc, char** argv, int* exitCode)
{
    // Without a desk name the arguments are not a desk request; false leaves exitCode untouched.
    if (argc < 3 || qstrcmp(argv[1], kArg) != 0)
        return false;
    const QString name = QString::fromLocal8Bit(argv[2]);
    QStringList args;
    // For "<binary> --desk reservaNumeros 25" the name is reservaNumeros and args holds just "25".
    for (int i = 3; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const DeskMain main = registry().value(name);
    // An unregistered name yields a null function. The answer is still true, with exit code 2, so
    // the child does not go on to run the tests.
    if (!main) {
        std::cerr << "unknown desk: " << name.toStdString() << std::endl;
        *exitCode = 2;
        return true;
    }
    // An exception leaves its text on the error stream and exit code 3, which the parent sees as
    // finish() returning false.
    try {
        *exitCode = main(args);
    } catch (const std::exception& e) {
        std::cerr << "desk " << name.toStdString() << " failed: " << e.what() << std::endl;
        *exitCode = 3;
    }
    return true;
}

zk::data::ConnectionParams deskParams()
{
    zk::data::ConnectionParams p;
    p.server = env("ZK_DESK_SERVER");
    p.port = env("ZK_DESK_PORT").toInt();
    p.database = env("ZK_DESK_DATABASE");
    p.user = env("ZK_DESK_USER");
    p.password = env("ZK_DESK_PASSWORD");
    return p;
}

void deskOutput(const QString& line)
{
    const QByteArray b = line.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    // Standard output is a pipe here and therefore buffered; without the flush the parent could
    // wait in readLine for a line already written.
    std::fflush(stdout);
}

QString deskInput()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return {};
    return QString::fromStdString(line);
}

void deskSave(const std::function<void()>& save)
{
    try {
        save();
        deskOutput(QStringLiteral("gravado"));
    } catch (const zk::ConflictError& e) {
        // Handlers are tried in order, so a conflict is caught here before the general zk::Error
        // one. Exceptions of other types pass through to the desk's caller.
        deskOutput(QStringLiteral("recusado|") + e.message());
    } catch (const zk::Error& e) {
        deskOutput(QStringLiteral("erro|") + e.fullText());
    }
}

Desk::Desk(const QString& name, const zk::data::ConnectionParams& params, const QStringList& args)
{
    // Starts from the parent's environment because setProcessEnvironment replaces the whole set;
    // it must be called before start.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("ZK_DESK_SERVER"), params.server);
    e.insert(QStringLiteral("ZK_DESK_PORT"), QString::number(params.port));
    e.insert(QStringLiteral("ZK_DESK_DATABASE"), params.database);
    e.insert(QStringLiteral("ZK_DESK_USER"), params.user);
    // Not on the command line, where other users could read it.
    e.insert(QStringLiteral("ZK_DESK_PASSWORD"), params.password);
    m_proc.setProcessEnvironment(e);
    m_proc.start(QCoreApplication::applicationFilePath(), QStringList { QString::fromLatin1(kArg), name } + args);
    // A failed start is only recorded: started() reports it and finish() returns false.
    m_started = m_proc.waitForStarted(30000);
}

Desk::~Desk()
{
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
}

void Desk::send(const QString& line)
{
    m_proc.write(line.toUtf8() + '\n');
    // Pushes the bytes out now, since a test need not be running an event loop that would do it.
    m_proc.waitForBytesWritten(10000);
}

QString Desk::readLine(int timeoutMs)
{
    // Output arrives in arbitrary pieces, so m_out keeps what follows the newline. If "carre" and
    // then "gado\ngrav" arrive, the call returns "carregado" and leaves "grav" for the next one.
    // timeoutMs limits each wait, not the whole call.
    for (;;) {
        m_out += m_proc.readAllStandardOutput();
        const int fim = m_out.indexOf('\n');
        if (fim >= 0) {
            const QString line = QString::fromUtf8(m_out.left(fim));
            m_out.remove(0, fim + 1);
            return line;
        }
        if (m_proc.state() == QProcess::NotRunning || !m_proc.waitForReadyRead(timeoutMs))
            return {};
    }
}

bool Desk::finish(int timeoutMs)
{
    if (!m_started)
        return false;
    // A desk blocked in deskInput gets an empty answer once its input closes, and can then run to
    // its end.
    m_proc.closeWriteChannel();
    if (!m_proc.waitForFinished(timeoutMs))
        return false;
    m_out += m_proc.readAllStandardOutput();
    return m_proc.exitStatus() == QProcess::NormalExit && m_proc.exitCode() == 0;
}

// Takes everything buffered, a last line without its newline included, so it is best called after
// finish(). Empty lines are dropped.
QStringList Desk::lines()
{
    m_out += m_proc.readAllStandardOutput();
    QStringList r = QString::fromUtf8(m_out).split(u'\n', Qt::SkipEmptyParts);
    m_out.clear();
    return r;
}

QString Desk::errors()
{
    // Accumulates and is never cleared, so each call returns the full error text so far.
    m_err += m_proc.readAllStandardError();
    return QString::fromUtf8(m_err);
}

QString primeiraGravaSegundaRecusada(Desk& primeira, Desk& segunda)
{
    const auto falha = [](const char* mesa, const QString& passo, const QString& linha, Desk& d) {
        return QStringLiteral("%1 desk, %2: \"%3\" %4").arg(QLatin1String(mesa), passo, linha, d.errors());
    };
    // Both desks must have loaded before either saves; a second desk loading after the first save
    // would hold the new data and meet no conflict.
    for (auto [mesa, d] : { std::pair { "first", &primeira }, std::pair { "second", &segunda } })
        if (const QString l = d->readLine(); l != QLatin1String("carregado"))
            return falha(mesa, QStringLiteral("load"), l, *d);
    primeira.send(QStringLiteral("grava"));
    if (const QString l = primeira.readLine(); l != QLatin1String("gravado"))
        return falha("first", QStringLiteral("save"), l, primeira);
    // The first desk's process has ended before the second saves, so the refusal comes from the
    // changed data and not from a lock still held.
    if (!primeira.finish())
        return falha("first", QStringLiteral("end"), QString(), primeira);
    segunda.send(QStringLiteral("grava"));
    if (const QString l = segunda.readLine();
        l != QStringLiteral("recusado|O registro foi alterado por outro usuário. Carregue-o novamente."))
        return falha("second", QStringLiteral("save"), l, segunda);
    if (!segunda.finish())
        return falha("second", QStringLiteral("end"), QString(), segunda);
    return {};
}

} // namespace zktest

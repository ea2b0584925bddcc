/*
 * Answers questions about the program, the user and the machine from Qt and the system's user
 * database. The functions share no state and can be called in any order, though the version is
 * empty until the program has set it.
 */
#include "platform/os/SystemInfo.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStringList>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace zk::os {

QString programVersion()
{
    return QCoreApplication::applicationVersion();
}

QString osVersion()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" - ") + QSysInfo::productVersion() + QStringLiteral(" - ")
        + QSysInfo::kernelVersion();
}

QString userName()
{
    std::vector<char> buffer(16384);
    struct passwd pw { };
    struct passwd* resultado = nullptr;
    // A user without an entry gives 0 with a null result, so both are tested. pw_name points into
    // buffer and must be converted before the buffer goes.
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &resultado) == 0 && resultado)
        return QString::fromLocal8Bit(resultado->pw_name);
    return qEnvironmentVariable("USER");
}

QString localAddress()
{
    // The interfaces first: the host name often resolves only to a loopback
    // address on desktop installations.
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : iface.addressEntries()) {
            const QHostAddress a = e.ip();
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                return a.toString();
        }
    }
    // Reached only when no running interface gave an address; this lookup blocks the calling
    // thread until it ends.
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a.toString();
    }
    return {};
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(u'.');
    const QStringList pb = b.trimmed().split(u'.');
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        bool ok = false;
        qlonglong va = i < pa.size() ? pa.at(i).trimmed().toLongLong(&ok) : 0;
        // A part such as 3b, or one too large for the type, counts as 0.
        if (!ok)
            va = 0;
        ok = false;
        qlonglong vb = i < pb.size() ? pb.at(i).trimmed().toLongLong(&ok) : 0;
        if (!ok)
            vb = 0;
        if (va != vb)
            return va < vb ? -1 : 1;
    }
    return 0;
}

} // namespace zk::os

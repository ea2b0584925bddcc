/*
 * Tells whether a name means the running executable, and ends the process without the normal exit
 * steps.
 */
#include "platform/os/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace zk::os {

namespace {
QString withoutExe(QString name)
{
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}
} // namespace

bool isOwnProgram(const QString& name)
{
    const QString alvo = withoutExe(QDir::fromNativeSeparators(name.trimmed()));
    if (alvo.isEmpty())
        return false;
    const QString proprio = QCoreApplication::applicationFilePath();
    // A relative path is resolved from the current folder.
    if (alvo.contains(u'/'))
        return QString::compare(QFileInfo(alvo).absoluteFilePath(), proprio, Qt::CaseInsensitive) == 0;
    return QString::compare(alvo, QFileInfo(proprio).fileName(), Qt::CaseInsensitive) == 0;
}

void endOwnProcess(int exitCode)
{
    // _exit neither flushes stdio buffers nor runs atexit handlers, so pending output must be
    // written first.
    std::fflush(nullptr);
    ::_exit(exitCode);
}

} // namespace zk::os

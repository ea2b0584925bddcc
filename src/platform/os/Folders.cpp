#include "platform/os/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk::os {

namespace {

// An existing entry is usable only when it is a real folder of ours that we
// can make private; a link or someone else's folder could expose our files.
bool isPrivateFolderOfOurs(const QByteArray& path)
{
    struct stat st { };
    if (::lstat(path.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // Others could already have planted files in a folder they could write.
    if ((st.st_mode & 022) != 0)
        return false;
    if ((st.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

} // namespace

QString documentsFolder()
{
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty())
        d = QDir::homePath();
    while (d.size() > 1 && d.endsWith(u'/'))
        d.chop(1);
    return d;
}

QString userFolder()
{
    return documentsFolder() + QStringLiteral("/Velmorawork");
}

QString ensureUserFolder()
{
    const QString pasta = userFolder();
    return createPrivateFolder(pasta) ? pasta : QString();
}

bool makePrivate(const QString& path)
{
    const QByteArray nativo = QFile::encodeName(path);
    struct stat st { };
    if (path.isEmpty() || ::lstat(nativo.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // Group and others lose everything; the owner may read and write (and
    // keeps the run bit of a program file).
    const mode_t novo = S_ISDIR(st.st_mode) ? 0700 : (st.st_mode & 0100) | 0600;
    if ((st.st_mode & 07777) == novo)
        return true;
    return ::chmod(nativo.constData(), novo) == 0;
}

bool createPrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString limpo = QDir::cleanPath(QDir(path).absolutePath());
    // Each missing level, from the top down, is made private as it is made.
    QStringList faltando;
    QString nivel = limpo;
    while (!QFileInfo::exists(nivel)) {
        faltando.prepend(nivel);
        const QString acima = QFileInfo(nivel).absolutePath();
        if (acima == nivel)
            break;
        nivel = acima;
    }
    for (const QString& n : std::as_const(faltando))
        if (::mkdir(QFile::encodeName(n).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    return QFileInfo(limpo).isDir() && makePrivate(limpo);
}

bool tightenPrivateFolder(const QString& path)
{
    if (!makePrivate(path))
        return false;
    bool ok = true;
    const QFileInfoList itens
        = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& i : itens) {
        if (i.isSymLink())
            continue; // never followed; what it points to is not ours to change
        if (i.isDir())
            ok = tightenPrivateFolder(i.filePath()) && ok;
        else
            ok = makePrivate(i.filePath()) && ok;
    }
    return ok;
}

bool isPrivateFolder(const QString& path)
{
    struct stat st { };
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString privateTempFolder()
{
    const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("zorvik-%1").arg(::geteuid()));
    const QByteArray nativo = QFile::encodeName(pasta);
    if (::mkdir(nativo.constData(), 0700) == 0 || errno == EEXIST) {
        if (isPrivateFolderOfOurs(nativo))
            return pasta + u'/';
    }
    // The fixed name is unusable: a random private folder for this run.
    static std::unique_ptr<QTemporaryDir> reserva;
    if (!reserva || !reserva->isValid())
        reserva = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("zorvik-XXXXXX")));
    if (!reserva->isValid())
        return {};
    return reserva->path() + u'/';
}

bool createFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkdir(path);
}

qint64 fileSize(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.size();
}

bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A file system without that flag: a second name, made only when none
    // exists, then the old name goes.
    if (::link(a.constData(), b.constData()) != 0)
        return false;
    ::unlink(a.constData());
    return true;
}

} // namespace zk::os

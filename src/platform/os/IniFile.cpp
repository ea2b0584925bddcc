#include "platform/os/IniFile.h"

#include "platform/os/Folders.h"

#include <QFileInfo>
#include <QSettings>

namespace zk::os {

namespace {
QString fullKey(const QString& section, const QString& key)
{
    return section.isEmpty() ? key : section + u'/' + key;
}
} // namespace

bool writeIniValue(const QString& file, const QString& section, const QString& key, const QString& value)
{
    const bool novo = !QFileInfo::exists(file);
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(fullKey(section, key), value);
    ini.sync();
    // A file made now in a private folder (the per-user one) is private too;
    // an existing file keeps its mode.
    if (novo && isPrivateFolder(QFileInfo(file).absolutePath()))
        makePrivate(file);
    return ini.status() == QSettings::NoError;
}

QString readIniValue(const QString& file, const QString& section, const QString& key, const QString& fallback)
{
    const QSettings ini(file, QSettings::IniFormat);
    return ini.value(fullKey(section, key), fallback).toString();
}

int readIniInt(const QString& file, const QString& section, const QString& key, int fallback)
{
    bool ok = false;
    const int v = readIniValue(file, section, key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

} // namespace zk::os

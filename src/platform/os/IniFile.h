#pragma once
// Reads and writes single values of an INI file (QSettings, INI format):
// the per-user VelmoraWork.INI and the program folder's CONFIG.INI. The
// start-up, colour scheme and settings screens use it. A value that is not
// a number reads as the caller's default; a failed write returns false.
// A file the write creates in a private folder is made private (0600).

#include <QString>

namespace zk::os {

bool writeIniValue(const QString& file, const QString& section, const QString& key, const QString& value);
QString readIniValue(const QString& file, const QString& section, const QString& key, const QString& fallback = {});
int readIniInt(const QString& file, const QString& section, const QString& key, int fallback);

} // namespace zk::os

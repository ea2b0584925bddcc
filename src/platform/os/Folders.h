#pragma once
// Folders and files of the current user: the documents folder, the per-user
// program folder ("<Documents>/Velmorawork"), a private temporary folder and
// one-level folder creation. Start-up, settings, exports and the error log
// use them. Failures are results (false, empty, -1), never exceptions.

#include <QString>

namespace zk::os {

// The user's documents folder, without a trailing "/".
QString documentsFolder();
// "<Documents>/Velmorawork"; not created here.
QString userFolder();
// Creates the per-user folder (and a missing documents folder) when needed;
// empty text when that fails.
QString ensureUserFolder();

// A folder only this user can enter (mode 0700), ending in "/". It is
// "zorvik-<uid>" under the system temporary folder; when that name is taken
// by a link, a folder of someone else or one that cannot be made private, a
// fresh private folder is made for the run instead. Empty text when no
// folder can be made at all.
QString privateTempFolder();

// True when the folder exists; otherwise creates it, one level only (the
// parent must exist), and tells whether that worked.
bool createFolder(const QString& path);

// Size in bytes; -1 when the file cannot be read.
qint64 fileSize(const QString& path);

} // namespace zk::os

#pragma once
// Folders and files of the current user: the documents folder, the per-user
// program folder ("<Documents>/Velmorawork") kept private, a private
// temporary folder and one-level folder creation. Start-up, settings, exports and the error log
// use them. Failures are results (false, empty, -1), never exceptions.

#include <QString>

namespace zk::os {

// The user's documents folder, without a trailing "/".
QString documentsFolder();
// "<Documents>/Velmorawork"; not created here.
QString userFolder();
// Creates the per-user folder (and a missing documents folder) when needed,
// private as createPrivateFolder makes it; empty text when that fails.
QString ensureUserFolder();

// Health data and settings are for their user only. makePrivate sets one
// entry of ours to 0700 (folder) or 0600 (file); a link is never followed
// and an entry of another user is left alone (both: false).
bool makePrivate(const QString& path);
// Creates the folder when missing, each missing level with mode 0700, and
// makes the folder itself private; false when it cannot.
bool createPrivateFolder(const QString& path);
// Makes the folder and everything in it private (folders 0700, files 0600),
// the way in to a folder never through a link; false when some entry could
// not be made private.
bool tightenPrivateFolder(const QString& path);
// True when the folder is ours and closed to group and others.
bool isPrivateFolder(const QString& path);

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

// Gives `from` the name `to` in one step (both in one folder's file system),
// never replacing a file already called `to`: false then, and when the
// rename fails; `from` keeps its name in both cases. Unlike QFile::rename,
// never falls back to a copy, which another process could see half-written.
bool renameNoReplace(const QString& from, const QString& to);

} // namespace zk::os

#pragma once
// Backup and restore of a Firebird database through the server's services
// (the services API of libfbclient), so an online backup runs while the
// program and other desks keep the database open. An empty server name
// uses the engine of this process (the embedded database the program has
// open), a server name its service manager on the given port.
//
// Called by the backup screen's rules and by the tests. Failures throw
// zk::DbError with the service's own messages. A backup counts as done only
// when gbak reported no fault and its closing line, and a local file has the
// size that line gives; a restore only when gbak reported no fault and
// reached its last line (a file cut short stops it before).

#include <QString>

#include <functional>

namespace zk::data {
struct ConnectionParams;
}

namespace zk::dbadmin {

// One line of the service's verbose output, as it arrives.
using ServiceLine = std::function<void(const QString& line)>;

// Backs up params.database (as the server sees it) into `backupFile` (a path
// on the server's machine; replaced when it exists).
void backupDatabase(const zk::data::ConnectionParams& params, const QString& backupFile,
                    const ServiceLine& onLine = {});

// Restores `backupFile` into the NEW database params.database; an existing
// file is never overwritten (the service refuses it).
void restoreDatabase(const zk::data::ConnectionParams& params, const QString& backupFile,
                     const ServiceLine& onLine = {});

} // namespace zk::dbadmin

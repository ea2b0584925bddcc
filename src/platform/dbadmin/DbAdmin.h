#pragma once
// Database administration through the Firebird client library: creating a
// database and counting the other attachments of an open one.

#include <QString>

namespace zk::data {
class Connection;
struct ConnectionParams;
} // namespace zk::data

namespace zk::dbadmin {

// Creates an empty database with character set WIN1252 and collation
// WIN_PTBR (SQL dialect 3). Local path: embedded engine; otherwise the
// server of the parameters. Throws zk::DbError (also when the file exists).
void createDatabase(const zk::data::ConnectionParams& params, int pageSize = 8192);

// Deletes the database of the parameters (its file, on the server for a
// remote one). Throws zk::DbError when it cannot be opened or another
// attachment uses it.
void dropDatabase(const zk::data::ConnectionParams& params);

// User attachments to the database other than the connection's own.
//
// Engine attachments (the cache writer, the garbage collector, ...) are not
// counted: they carry MON$SYSTEM_FLAG = 1, and their number differs between
// the embedded engine, SuperServer and Classic. Filtering on the flag and
// leaving out CURRENT_CONNECTION gives one rule for every mode: 0 means this
// program is alone on the database. (In embedded mode another process cannot
// attach at all, so only other connections of this process can show up.)
int otherAttachments(zk::data::Connection& connection);

} // namespace zk::dbadmin

#pragma once
// Runs an SQL update script on an open connection.
//
// The script is split into statements at the current terminator (";" until a
// "SET TERM" changes it), outside string literals, quoted names and comments,
// so a trigger body after "SET TERM ^ ;" is one statement. "SET TERM" and
// "SET SQL DIALECT 3" are handled here; statements that would leave the
// program's own connection or transaction ("CONNECT", "CREATE DATABASE",
// "DROP DATABASE", "DISCONNECT", "COMMIT", "ROLLBACK", "SET TRANSACTION"
// and the interactive settings of isql) are refused before anything runs.
//
// The whole script is one Transaction (a savepoint inside a caller's): the
// first failing statement stops the run and everything the script did is
// rolled back.

#include "platform/common/Error.h"

#include <QString>

#include <functional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace zk::dbadmin {

struct ScriptStatement {
    QString text; // as written, comments included, without the terminator
    int line = 0; // line where the statement starts (from 1)
    // A plain INSERT of values (no RETURNING, context time or parameter),
    // which runs the same inside a PSQL block with others.
    bool plainInsert = false;
};

struct ScriptResult {
    bool ok = false;
    QString error; // "FAILED - ..." text of the failure, empty when ok
    int line = 0;  // line of the failing statement
    int executed = 0;
    // What kind of database failure it was (a lock that did not come free,
    // a damaged file, ...); Other for a refused or unreadable script.
    DbError::Kind kind = DbError::Kind::Other;
};

class ScriptRunner {
public:
    // Splits a script; local commands (SET TERM, SET SQL DIALECT) are dropped
    // from the result. Throws zk::Error with the line on a parse error or a
    // refused command.
    static std::vector<ScriptStatement> split(const QString& script);

    // Progress: statement index (from 1) and statement count.
    using Progress = std::function<void(int index, int count)>;

    static ScriptResult run(zk::data::Connection& connection, const QString& script, const Progress& progress = {});
};

} // namespace zk::dbadmin

#pragma once
// The engine's errors as the program's DbError kinds.
//
// Qt's driver reports an error as a QSqlError whose native code is the
// SQLCODE (the same -902 for a lost network and a damaged file) and whose
// text is the engine's English. The engine's own codes come from the status
// vector the client library gave (firebird::lastStatus); the kind is decided
// on them, and only on the SQLCODE when no vector was recorded.
//
// For a failed statement the error also names what failed where it can: the
// parameter whose text WIN1252 cannot hold or that is longer than its column
// (the column it is written to, for an INSERT or UPDATE), the column of a
// required value left empty, the key column of a duplicate.

#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"

#include <QSqlError>

namespace zk::data {

class Connection;

DbError::Kind errorKind(const firebird::EngineStatus& status, const QString& sqlcode);

// The error to throw for `e`. `message` is the text for an error of no
// particular kind ("Erro no banco de dados."); `connection`, `sql` and
// `params` (the failed statement; may be null or empty) let the error name
// the failing column.
DbError engineError(const QSqlError& e, const firebird::EngineStatus& status, const QString& message,
    Connection* connection = nullptr, const QString& sql = {}, const Params& params = {});

// Throws `e` as itself, or as ConflictError for a conflict, so callers may
// catch either.
[[noreturn]] void raise(const DbError& e);

} // namespace zk::data

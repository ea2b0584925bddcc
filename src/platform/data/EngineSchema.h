#pragma once
// What the engine last told of the tables of each connection's database:
// their count, the sum of their format numbers (each change of a table's
// columns moves its number) and the highest table id. Sql asks for it once
// in each owner transaction that runs a statement kept across transactions,
// and drops the connection's kept statements when it moved: another desk's
// DDL is not counted by this process (firebird::schemaChanges()), and the
// engine runs a statement prepared before it on the table as it was, so an
// update of a dropped column would report its row written. The connection
// forgets its entry when it is destroyed.

#include <QString>

namespace zk::data {

class Connection;

namespace engineschema {

// The statement that asks the engine.
const QString& sql();
// True the first time in the connection's current statement epoch (each
// owner transaction has its own): the caller then asks the engine.
bool due(const Connection& c);
// Keeps what the engine told; true when it differs from what it told before.
bool moved(const Connection& c, const QString& stamp);
void forget(const Connection& c);

} // namespace engineschema
} // namespace zk::data

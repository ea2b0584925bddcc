#pragma once
// Optimistic check against another desk's change. A screen loads a row, the
// user edits it for a while, then the save writes it back; meanwhile another
// desk may have saved the same row. Before writing, the save calls
// requireUnchanged() inside its transaction: the row is read again WITH LOCK
// (so no other desk can change it until the save commits) and every loaded
// column is compared with what the database holds now. Any difference, or a
// row that is gone, throws ConflictError and the save writes nothing.
//
// Values are compared as the program reads them: CHAR padding trimmed, null
// and empty text equal, numbers by value, dates and times by value, binary
// data byte for byte.

#include "platform/data/Sql.h"

#include <QStringList>
#include <QVariantMap>

namespace zk::data {

class Connection;

// True when two column values are the same for the optimistic check.
bool sameColumnValue(const QVariant& a, const QVariant& b);

// `key` maps the key columns to their values; `loaded` maps the columns to
// compare to the values read when the row was loaded (columns of `loaded`
// that the table does not have are ignored). Must run inside a Transaction.
// Throws ConflictError when the row changed or no longer exists, DbError on
// a database failure (a lock held by another desk included).
void requireUnchanged(Connection& c, const QString& table, const QVariantMap& key, const QVariantMap& loaded);

// The same for a save that writes a loaded row by hand: only the `columns` it
// writes (the key aside) are compared, other columns may change meanwhile.
// Throws zk::Error when `loaded` is empty: without the loaded values a save
// cannot tell another desk's change from its own, so it writes nothing.
void requireUnchanged(Connection& c, const QString& table, const QVariantMap& key, const QVariantMap& loaded,
                      const QStringList& columns);

// The condition "COL = :K_0 AND ..." that selects a row by `key` (column
// names checked), its values added to `params` as K_0, K_1, ... Throws
// zk::Error for an empty key.
QString keyCondition(const QVariantMap& key, QVariantMap& params);

// The values of `columns` (all columns when empty) of one row, read the way
// requireUnchanged compares them; empty when there is no such row. Screens
// and rules keep this as the "loaded" state of a row they edit.
QVariantMap loadRow(Connection& c, const QString& table, const QVariantMap& key, const QStringList& columns = {});

} // namespace zk::data

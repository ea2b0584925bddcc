#pragma once
// Optimistic check of a child list against another desk's change, the list
// counterpart of RowCheck.h. A screen loads the rows of a parent (a
// record's risks, a group's functions, a record's altered prices), the user
// edits them in memory, then the save writes the list back; meanwhile
// another desk may have saved the same list. The screen keeps the list as
// loaded (loadList); the save, inside its transaction, locks the parent row
// (requireUnchanged of RowCheck.h reads it WITH LOCK) and then calls
// requireListUnchanged: the rows the database holds now are compared with
// the loaded ones, as a set (order aside), column by column as
// sameColumnValue compares them. A row added, removed or changed by another
// desk throws ConflictError and the save writes nothing.
//
// The parent's lock serialises the saves of one list: a save that started
// before another desk's committed save fails on the lock (an update
// conflict), one that started after it reads that desk's rows and is refused
// by the comparison. Every save of the list must lock the parent first.
//
// After the save (or any other write of the list by the same screen) the
// screen loads the list again, so its own writes never count as another
// desk's change.

#include "platform/data/RowCheck.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace zk::data {

class Connection;

// The rows of one table that belong to a parent, as loaded.
struct LoadedList {
    QString table;
    QVariantMap key; // the parent's columns in the child table and their values
    QStringList columns; // the columns compared
    QList<QVariantMap> rows;
    bool loaded = false; // false: never loaded, a save refuses to write
};

// Reads the rows of `table` whose `key` columns hold the key's values, with
// `columns`. Throws DbError on a database failure.
LoadedList loadList(Connection& c, const QString& table, const QVariantMap& key, const QStringList& columns);

// Refuses the save when the list the database holds now differs from
// `loaded`. Must run inside a Transaction, after the parent row was locked.
// Throws ConflictError (naming the table) on a difference, zk::Error when the
// list was never loaded, DbError on a database failure.
void requireListUnchanged(Connection& c, const LoadedList& loaded);

} // namespace zk::data

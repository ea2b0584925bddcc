#pragma once
// Text the database can hold. The database keeps its text in WIN1252 (the
// connection speaks UTF8 and the engine converts), so a character outside
// WIN1252 (Chinese, an emoji, most of Unicode) makes the engine refuse the
// whole statement, and a text longer than its column too. Checking before a
// write names the column; the engine's own error cannot.

#include <QHash>
#include <QString>
#include <QVariantMap>

namespace zk::data {

class Connection;

// The characters of `text` that WIN1252 cannot hold, each once, in the order
// they first appear; empty when the whole text can be stored.
QString unstorableCharacters(const QString& text);

// What a text column accepts.
struct TextColumn {
    int length = 0; // characters; 0 for a text blob (no limit)
    bool win1252 = true; // false for a column in another character set (nothing to check)
};

// The text columns of a table (upper-case names). Binary blobs, numbers and
// dates are not listed. Throws zk::DbError on a database failure.
QHash<QString, TextColumn> textColumns(Connection& c, const QString& table);

// Throws zk::DbError (Transliteration or Truncation, naming the column) for
// the first text value of `values` (column -> value) that its column cannot
// hold. Columns not in `columns` are not checked.
void requireStorable(const QHash<QString, TextColumn>& columns, const QVariantMap& values);

} // namespace zk::data

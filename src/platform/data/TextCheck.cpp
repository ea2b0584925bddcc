/*
 * Checks text values against the columns they are meant for before a write. textColumns() reads
 * each text column's length and character set from the system tables into a map. requireStorable()
 * looks the values up in that map by upper-case name and throws at the first one that does not
 * fit. It tests characters through unstorableCharacters(), then length.
 */
#include "platform/data/TextCheck.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QStringEncoder>

namespace zk::data {

namespace {
bool encodable(QStringView text)
{
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    const QByteArray out = enc.encode(text);
    Q_UNUSED(out);
    return !enc.hasError();
}

// Firebird's character set ids of the sets whose text needs no check.
bool otherCharacterSet(const QVariant& id)
{
    // A column without a character set id is still checked against WIN1252.
    if (id.isNull())
        return false;
    switch (id.toInt()) {
    case 0: // NONE
    case 1: // OCTETS
    case 3: // UNICODE_FSS
    case 4: // UTF8
        return true;
    default:
        return false;
    }
}
} // namespace

QString unstorableCharacters(const QString& text)
{
    // Text that encodes whole leaves here after one pass; only other text pays for an encoder per
    // character.
    if (encodable(text))
        return {};
    QString out;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is tested as one character, so "a", an emoji, "b" advances by 1, 2, 1.
        // Taken by halves, two emoji sharing a high surrogate would lose it the second time.
        const int n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView ch = QStringView(text).mid(i, n);
        if (!encodable(ch) && !out.contains(ch))
            out += ch;
        i += n;
    }
    return out;
}

QHash<QString, TextColumn> textColumns(Connection& c, const QString& table)
{
    QHash<QString, TextColumn> out;
    const auto recs = Sql::rows(c,
        QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
                       "F.RDB$CHARACTER_LENGTH, F.RDB$CHARACTER_SET_ID "
                       "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                       "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T"),
        { { QStringLiteral("T"), table.toUpper() } });
    // An unknown table gives no rows, so the map is empty and requireStorable() then checks
    // nothing.
    for (const QSqlRecord& r : recs) {
        const int type = r.value(1).toInt();
        TextColumn col;
        if (type == 14 || type == 37) // CHAR, VARCHAR
            col.length = r.value(3).toInt();
        else if (!(type == 261 && r.value(2).toInt() == 1)) // text blob
            continue;
        col.win1252 = !otherCharacterSet(r.value(4));
        out.insert(r.value(0).toString().trimmed().toUpper(), col);
    }
    return out;
}

void requireStorable(const QHash<QString, TextColumn>& columns, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            continue;
        const auto col = columns.constFind(it.key().toUpper());
        if (col == columns.cend() || !col->win1252)
            continue;
        const QString text = it.value().toString();
        const QString bad = unstorableCharacters(text);
        if (!bad.isEmpty())
            throw DbError(DbError::Kind::Transliteration, QStringLiteral("%1: %2").arg(it.key(), text), {},
                it.key().toUpper(), bad);
        // This must follow the character check: what WIN1252 holds takes one UTF-16 unit each, so
        // size() counts characters. Six characters for length 5 throw, with "5" as the detail.
        if (col->length > 0 && text.size() > col->length)
            throw DbError(DbError::Kind::Truncation, QStringLiteral("%1: %2 caracteres").arg(it.key()).arg(text.size()),
                {}, it.key().toUpper(), QString::number(col->length));
    }
}

} // namespace zk::data

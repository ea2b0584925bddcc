#pragma once
// The one exception type of the rules layers. `message()` is the text a
// screen may show the user as it stands (Portuguese); `detail()` carries the
// technical cause (a database error, a file name) for logs and the error
// window. Screens and the shell's handler turn it into a dialog; rules units
// only throw it.

#include <QString>
#include <QVariantMap>
#include <stdexcept>

namespace zk {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const QString& detail = {});

    QString message() const { return m_message; }
    QString detail() const { return m_detail; }
    // Message and detail on separate lines, for logs.
    QString fullText() const;

private:
    QString m_message;
    QString m_detail;
};

// A value the rules refuse before anything is written: the message for the
// user, the field to put the focus on (a column of the edited row, or a name
// the screen maps to one of its boxes; empty: none), the corrections the
// screen applies to the edited row before showing the message (column ->
// value), and the title of the message box.
class ValidationError : public Error {
public:
    explicit ValidationError(const QString& message, const QString& field = {}, QVariantMap corrections = {},
        const QString& title = QStringLiteral("Erro"));

    QString field() const { return m_field; }
    QVariantMap corrections() const { return m_corrections; }
    QString title() const { return m_title; }

private:
    QString m_field;
    QVariantMap m_corrections;
    QString m_title;
};

// A failure reported by the database engine or the SQL layer.
//
// The data layer sorts the engine's errors into kinds, each with its own
// Portuguese text that says what happened and what to do. Errors about one
// value (text the database cannot hold, a text too long for its column, a
// required column left empty) name the column or statement parameter in
// field(); a screen that knows the field's label shows messageFor(label)
// and puts the focus on the field.
class DbError : public Error {
public:
    enum class Kind {
        Other,
        Conflict, // another transaction changed the row first
        LockTimeout, // the row or table stayed locked longer than the wait limit
        Transliteration, // a character the database's character set cannot hold
        Truncation, // a text longer than its column
        UniqueKey, // a duplicate primary or unique key
        ForeignKey, // a reference to a missing row, or a row still referred to
        NotNull, // a required column left empty
        Damaged, // the database file is damaged or incomplete
        ConnectionLost, // the server or the network went away under an open connection
        ServerUnreachable, // opening: no server answers at the address and port
        LoginRefused, // opening: the server refused the user name or password
        DatabaseMissing, // opening: there is no database file at the path
    };

    DbError(const QString& message, const QString& detail, const QString& nativeCode = {});
    // An error of a kind, with the kind's text. `field` is the column or
    // parameter (upper case) when known; `argument` completes the text: the
    // characters that cannot be stored, the column's length, or for a foreign
    // key "referenciado" (the row is still referred to) or "inexistente".
    DbError(Kind kind, const QString& detail, const QString& nativeCode = {}, const QString& field = {},
        const QString& argument = {});

    QString nativeCode() const { return m_nativeCode; }
    Kind kind() const { return m_kind; }
    QString field() const { return m_field; }
    QString argument() const { return m_argument; }
    // The message with the field named by a screen's label ("Nome").
    QString messageFor(const QString& label) const;

    // The text of a kind; `label` names the field where the kind has one.
    static QString text(Kind kind, const QString& label = {}, const QString& argument = {});

private:
    QString m_nativeCode;
    Kind m_kind = Kind::Other;
    QString m_field;
    QString m_argument;
};

// The row a save was about to write was changed or removed by another desk
// since it was loaded, or another desk's transaction changed it first;
// nothing was written. `detail()` names the table and column that differed,
// or carries the engine's text.
class ConflictError : public DbError {
public:
    explicit ConflictError(const QString& detail, const QString& nativeCode = {});
    static QString texto();
};

} // namespace zk

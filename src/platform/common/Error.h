#pragma once
// The one exception type of the rules layers. `message()` is the text a
// screen may show the user as it stands (Portuguese); `detail()` carries the
// technical cause (a database error, a file name) for logs and the error
// window. Screens and the shell's handler turn it into a dialog; rules units
// only throw it.

#include <QString>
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

// A failure reported by the database engine or the SQL layer.
class DbError : public Error {
public:
    DbError(const QString& message, const QString& detail, const QString& nativeCode = {});
    QString nativeCode() const { return m_nativeCode; }

private:
    QString m_nativeCode;
};

// The row a save was about to write was changed or removed by another desk
// since it was loaded; nothing was written. `detail()` names the table and
// column that differed.
class ConflictError : public DbError {
public:
    explicit ConflictError(const QString& detail);
    static QString texto();
};

} // namespace zk

/*
 * Turns an update script into statements and runs them in one transaction, kept only when all of
 * them succeed. split walks the text once and has each finished piece classified by its
 * comment-free form from bareText, while the text as written is what reaches the engine. run
 * splits the whole script first, so a refused command near the end stops it before a Transaction
 * exists. It then sends neighbouring groupable INSERTs as blocks and the rest one by one, and
 * reports script and database failures in a ScriptResult instead of throwing them.
 */
#include "platform/dbadmin/ScriptRunner.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/EngineErrors.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Transaction.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace zk::dbadmin {

namespace {

[[noreturn]] void parseError(const QString& what, int line)
{
    throw Error(QStringLiteral("Erro no script, linha %1: %2").arg(line).arg(what));
}

// The statement with comments removed and blanks collapsed, for classifying.
QString bareText(const QString& stmt)
{
    // Quoted text is copied whole, so the marks in 'a--b' do not start a comment. simplified()
    // then turns line breaks and tabs into single spaces, inside literals too, which is why the
    // result serves for classifying and is not executed.
    QString out;
    out.reserve(stmt.size());
    const int n = stmt.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = stmt[i];
        if (c == QLatin1Char('/') && i + 1 < n && stmt[i + 1] == QLatin1Char('*')) {
            const int end = stmt.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('-') && i + 1 < n && stmt[i + 1] == QLatin1Char('-')) {
            const int end = stmt.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = stmt.indexOf(c, i + 1);
            const int stop = end < 0 ? n - 1 : end;
            out += stmt.mid(i, stop - i + 1);
            i = stop;
        } else {
            out += c;
        }
    }
    return out.simplified();
}

// The first `count` words, upper-cased; the rest of the text is not split.
QStringList firstTokens(const QString& bare, int count)
{
    QStringList t;
    const qsizetype n = bare.size();
    for (qsizetype i = 0; i < n && t.size() < count;) {
        while (i < n && bare[i] == QLatin1Char(' '))
            ++i;
        qsizetype j = i;
        while (j < n && bare[j] != QLatin1Char(' '))
            ++j;
        if (j > i)
            t << bare.mid(i, j - i).toUpper();
        i = j;
    }
    return t;
}

enum class Kind { Server, SetTerm, SetDialect, Refused };

Kind classify(const QString& bare, QString* arg)
{
    const QStringList t = firstTokens(bare, 4);
    if (t.isEmpty())
        return Kind::Server;
    const QString& a = t[0];
    const QString b = t.value(1);
    if (a == u"SET" && b == u"TERM") {
        // The terminator is taken from bare and not from the upper-cased words, so a letter keeps
        // its case. "SET TERM ^" has three words; with one missing or one too many it is refused.
        const QStringList all = bare.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (all.size() != 3)
            return Kind::Refused;
        *arg = all[2];
        return Kind::SetTerm;
    }
    if (a == u"SET" && b == u"SQL" && t.value(2) == u"DIALECT") {
        *arg = t.value(3);
        return Kind::SetDialect;
    }
    // The last condition refuses the remaining SET commands except the two meant for the server:
    // SET GENERATOR passes, SET TRANSACTION does not.
    if (a == u"CONNECT" || a.startsWith(u"DISCONNECT") || a == u"COMMIT" || a == u"ROLLBACK"
        || ((a == u"CREATE" || a == u"DROP") && (b == u"DATABASE" || b == u"SCHEMA"))
        || (a == u"SET" && b != u"GENERATOR" && b != u"STATISTICS"))
        return Kind::Refused;
    return Kind::Server;
}

// A plain INSERT of values, run the same inside a PSQL block: no RETURNING
// (a block needs INTO for it) and no context time (a block reads one time
// for all its statements).
bool agrupavel(const QString& bareStmt)
{
    const QString bare = bareStmt.toUpper();
    if (!bare.startsWith(QLatin1String("INSERT INTO ")))
        return false;
    // The search covers literals and names too, so a row whose text contains RETURNING is run on
    // its own, which costs only speed.
    static const QRegularExpression fora(QStringLiteral("RETURNING|CURRENT_|'NOW'|'TODAY'|'TOMORROW'|'YESTERDAY'|\\?"));
    return !fora.match(bare).hasMatch();
}

// The engine's limits on a statement: 64 KB of text and 256 tables named
// (each INSERT names one); a block stays well below both.
constexpr int kBytesPorBloco = 48 * 1024;
constexpr int kInsertsPorBloco = 200;

} // namespace

std::vector<ScriptStatement> ScriptRunner::split(const QString& script)
{
    std::vector<ScriptStatement> out;
    QString term = QStringLiteral(";");
    QString cur;
    int line = 1;
    int startLine = 0;
    const int n = script.size();

    // Closes the piece gathered in cur and resets cur and startLine for the next one. A piece of
    // nothing but blanks and comments yields no statement, so a doubled terminator or a closing
    // remark is accepted.
    auto finish = [&](int endLine) {
        const QString bare = bareText(cur);
        if (bare.isEmpty()) {
            cur.clear();
            startLine = 0;
            return;
        }
        QString arg;
        switch (classify(bare, &arg)) {
        case Kind::SetTerm:
            term = arg;
            break;
        case Kind::SetDialect:
            if (arg != u"3")
                parseError(QStringLiteral("somente o dialeto SQL 3 é aceito"), startLine);
            break;
        case Kind::Refused:
            parseError(QStringLiteral("comando não permitido num script de atualização: %1")
                           .arg(bare.left(40)),
                       startLine ? startLine : endLine);
        case Kind::Server:
            out.push_back({cur.trimmed(), startLine, agrupavel(bare)});
            break;
        }
        cur.clear();
        startLine = 0;
    };

    for (int i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c == QLatin1Char('\n'))
            ++line;
        // The first non-blank character fixes the line, so a statement with a remark above it is
        // reported at the line of the remark.
        if (startLine == 0 && !c.isSpace())
            startLine = line;
        // Comments and literals are copied whole; terminators inside them do
        // not end the statement.
        if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            const int end = script.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                parseError(QStringLiteral("comentário não fechado (Error parsing comments)"), line);
            const QString chunk = script.mid(i, end + 2 - i);
            // The jump over the chunk bypasses the ++line above, so its line breaks are counted
            // here; otherwise later errors would name too low a line.
            line += chunk.count(QLatin1Char('\n'));
            cur += chunk;
            i = end + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            int end = script.indexOf(QLatin1Char('\n'), i);
            if (end < 0)
                end = n;
            cur += script.mid(i, end - i);
            // Stops just before the line break, so the next round counts it and copies it into
            // cur. Without that break the following line of SQL would become part of the remark.
            i = end - 1;
            continue;
        }
        // A doubled quote needs no case of its own: 'it''s' is read as 'it' followed at once by
        // 's', and both are copied.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = script.indexOf(c, i + 1);
            if (end < 0)
                parseError(QStringLiteral("texto entre aspas não fechado"), line);
            const QString chunk = script.mid(i, end + 1 - i);
            line += chunk.count(QLatin1Char('\n'));
            cur += chunk;
            i = end;
            continue;
        }
        // Compared in place: a copy of the text at every character was a
        // tenth of a new database's creation.
        if (c == term.front() && QStringView(script).mid(i, term.size()) == term) {
            finish(line);
            i += term.size() - 1;
            continue;
        }
        cur += c;
    }
    // Takes in a last statement that has no terminator.
    finish(line);
    return out;
}

ScriptResult ScriptRunner::run(zk::data::Connection& connection, const QString& script, const Progress& progress)
{
    ScriptResult result;
    std::vector<ScriptStatement> statements;
    try {
        statements = split(script);
    } catch (const Error& e) {
        result.error = QStringLiteral("FAILED - ") + e.message();
        return result;
    }

    try {
        zk::data::Transaction tx(connection);
        const int count = int(statements.size());
        // Runs one statement; false (with the result filled) when it fails.
        const auto executa = [&](const ScriptStatement& s) {
            QSqlQuery q(connection.db());
            const quint64 since = zk::data::firebird::statusSequence();
            if (q.exec(s.text))
                return true;
            result.error = QStringLiteral("FAILED - ") + q.lastError().text();
            result.line = s.line;
            result.kind
                = zk::data::engineError(q.lastError(), zk::data::firebird::lastStatus(since), {}, &connection).kind();
            return false;
        };
        for (int i = 0; i < count;) {
            // Consecutive plain INSERTs (the reference rows) go to the engine
            // as one block instead of one statement each.
            int fim = i;
            QString bloco;
            if (statements[i].plainInsert) {
                qsizetype bytes = 0;
                while (fim < count && statements[fim].plainInsert) {
                    // The 3 is the newline, semicolon and newline that the block adds to each
                    // statement. The size is taken in UTF-8 bytes because an accented letter needs
                    // more than one.
                    const qsizetype b = statements[fim].text.toUtf8().size() + 3;
                    // fim > i lets the first statement in whatever its size, so a group is never
                    // empty. 450 short rows in sequence make groups of 200, 200 and 50.
                    if (fim > i && (bytes + b > kBytesPorBloco || fim - i >= kInsertsPorBloco))
                        break;
                    bytes += b;
                    ++fim;
                }
            }
            if (fim - i > 1) {
                bloco = QStringLiteral("EXECUTE BLOCK AS BEGIN\n");
                for (int k = i; k < fim; ++k)
                    bloco += statements[k].text + QStringLiteral("\n;\n");
                bloco += QStringLiteral("END");
                if (progress)
                    progress(fim, count);
                QSqlQuery q(connection.db());
                if (q.exec(bloco)) {
                    result.executed += fim - i;
                    i = fim;
                    continue;
                }
                // The block left nothing behind: its statements run one by
                // one, so the failing one is reported with its line.
            } else {
                fim = i + 1;
            }
            // Reached by a statement that cannot be grouped, by a group of one and by a group
            // whose block failed. In the last case i is still at the group's first statement, so
            // progress starts again from there, below the index already reported.
            for (; i < fim; ++i) {
                if (progress)
                    progress(i + 1, count);
                if (!executa(statements[i]))
                    return result; // the transaction rolls back here
                // When a later statement fails, this count stays in the result although the
                // rollback undoes the work it counts.
                ++result.executed;
            }
        }
        tx.commit();
    } catch (const DbError& e) {
        // A failing statement returns through executa; what arrives here was thrown, as by commit,
        // and leaves result.line at 0.
        result.error = QStringLiteral("FAILED - ") + e.fullText();
        result.kind = e.kind();
        return result;
    } catch (const Error& e) {
        result.error = QStringLiteral("FAILED - ") + e.fullText();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace zk::dbadmin

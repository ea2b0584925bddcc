#include "platform/data/Sql.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/EngineErrors.h"
#include "platform/data/EngineSchema.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/StatementCache.h"

#include <QRegularExpression>
#include <QSet>

#include <QSqlError>
#include <QSqlResult>
#include <ibase.h>

#include <optional>

namespace zk::data::Sql {

namespace {
[[noreturn]] void fail(Connection& c, const QSqlQuery& q, const QString& sql, const Params& params, quint64 since)
{
    const DbError e = engineError(
        q.lastError(), firebird::lastStatus(since), QStringLiteral("Erro no banco de dados."), &c, sql, params);
    c.noteFailure(e);
    raise(e);
}
} // namespace

void bind(QSqlQuery& q, const Params& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
}

namespace {

// Plain DML, by its first word: what the cache may keep. Anything else (DDL,
// SET, GRANT, ...) drops the kept statements before it runs.
bool isDml(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral("^[\\s(]*(SELECT|INSERT|UPDATE|DELETE|MERGE|WITH|EXECUTE\\s+PROCEDURE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

// The stored procedures and functions of the database, by name: a select
// that calls one may write. Read once per epoch of the kept statements (a schema change through
// the connection starts a new one).
const QSet<QString>& procedures(Connection& c)
{
    StatementCache& kept = c.statements();
    if (!kept.procedures()) {
        QSet<QString> names;
        // Outside a transaction, in the reader: the statements after it use
        // that transaction too, which then starts only once.
        std::optional<firebird::ReaderLoan> loan;
        if (!c.inTransaction())
            loan.emplace(c.reader());
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                                   "UNION SELECT TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS")))
            return kept.keepProcedures({}); // none known: the select runs as before if it names one
        while (q.next())
            names.insert(q.value(0).toString());
        kept.keepProcedures(names);
    }
    return *kept.procedures();
}

// A select that only reads and whose rows do not depend on the transaction
// it runs in: what may run in the connection's reader. Not one that locks
// rows, names a stored procedure or function (which may write), reads the monitoring
// tables (the engine takes their picture once per transaction), the
// transaction's number or its context variables.
bool isPlainRead(Connection& c, const QString& sql)
{
    static const QRegularExpression select(
        QStringLiteral("^[\\s(]*(SELECT|WITH)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression perTransaction(
        QStringLiteral("\\bWITH\\s+LOCK\\b|\\bFOR\\s+UPDATE\\b|\\bMON\\$|\\bCURRENT_TRANSACTION\\b|"
                       "\\bRDB\\$(GET|SET)_CONTEXT\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!select.match(sql).hasMatch() || perTransaction.match(sql).hasMatch())
        return false;
    static const QRegularExpression names(QStringLiteral("\"([^\"]+)\"|([A-Za-z][A-Za-z0-9_$]*)"));
    const QSet<QString>& procs = procedures(c);
    if (procs.isEmpty())
        return true;
    for (auto it = names.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.hasCaptured(1) ? m.captured(1) : m.captured(2).toUpper();
        if (procs.contains(name))
            return false;
    }
    return true;
}

} // namespace

namespace detail {
// A statement run for a helper; `key` is empty when it may not be kept.
struct Run {
    KeptStatement st;
    QSqlQuery& q = st.query;
    QString key;
    quint64 epoch = 0; // the connection's statement epoch when it was taken
    unsigned target = 0; // the owner transaction it runs in, when kept across transactions
    quint64 schema = 0; // firebird::schemaChanges() before it was prepared or taken
    Connection* reader = nullptr; // the connection whose reader it holds
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run()
    {
        if (reader) {
            q = QSqlQuery(reader->db()); // gone before the reader may end
            reader->releaseReader();
        }
    }
};
} // namespace detail

namespace {

using detail::Run;

// The fields of the rows, values empty.
const QSqlRecord& shape(Connection& c, Run& r)
{
    if (!r.st.shaped) {
        r.st.shape = fields(c, r.q);
        r.st.shaped = true;
    }
    return r.st.shape;
}

// Runs the statement kept for the key, or one prepared now; false with the
// query's error when either step fails.
bool prepareAndRun(Run& r, Connection& c, const QString& sql, const Params& params)
{
    std::optional<KeptStatement> kept;
    if (!r.key.isEmpty())
        kept = c.statements().take(r.key);
    if (kept) {
        r.st = std::move(*kept);
    } else {
        r.st.shape = QSqlRecord();
        r.st.shaped = false;
        r.q = QSqlQuery(c.db());
        r.q.setForwardOnly(true);
        if (!r.q.prepare(sql))
            return false;
    }
    bind(r.q, params);
    const firebird::ExecutionTarget target(r.target);
    return r.q.exec();
}

// How a statement outside a transaction runs: in a transaction of its own,
// or in the reader and kept (the caller gives it back).
enum class Fora { Propria, LeitorGuardado };

void run(Run& r, Connection& c, const QString& sql, const Params& params, Fora fora = Fora::Propria)
{
    c.reconnectIfLost();
    const bool inReader = fora != Fora::Propria && !c.inTransaction() && isDml(sql) && isPlainRead(c, sql);
    if (!isDml(sql))
        c.clearStatements();
    else if (c.inTransaction() || (inReader && fora == Fora::LeitorGuardado)) {
        // Inside an owner transaction whose handle is known, a statement is
        // kept across transactions; its own key keeps it apart from one
        // prepared where it could not be (it would run in a stale handle).
        r.target = c.ownerTransaction();
        // Once per owner transaction, before a statement kept across
        // transactions runs: what another desk changed drops them all.
        // (EngineSchema.h; due() is false again before its own statement runs.)
        if (r.target && engineschema::due(c) && engineschema::moved(c, value(c, engineschema::sql()).toString()))
            c.clearStatements();
        const QString kind = inReader ? QStringLiteral("R\n") : r.target ? QStringLiteral("T\n") : QString();
        r.key = kind + sql + u'\n' + QStringList(params.keys()).join(u',');
    }
    r.epoch = r.target ? c.keptEpoch() : c.statementEpoch();
    r.schema = firebird::schemaChanges();
    const quint64 since = firebird::statusSequence();
    if (inReader) {
        c.holdReader();
        r.reader = &c;
        const firebird::ReaderLoan loan(c.reader());
        if (prepareAndRun(r, c, sql, params))
            return;
        if (!firebird::lastStatus(since).has(isc_read_only_trans))
            fail(c, r.q, sql, params, since);
        // A select that writes after all runs in a transaction of its own,
        // as any other statement, and is not kept.
        r.key.clear();
    }
    // A statement that failed is not given back: the next use prepares anew.
    const quint64 again = firebird::statusSequence();
    if (!prepareAndRun(r, c, sql, params))
        fail(c, r.q, sql, params, again);
}

// Gives a statement back once its caller is done with it; not when the
// kept statements were dropped meanwhile (a transaction started or ended),
// nor when the schema may have changed since it was prepared.
void giveBack(Connection& c, Run& r)
{
    const quint64 epoch = r.target ? c.keptEpoch() : c.statementEpoch();
    if (r.key.isEmpty() || epoch != r.epoch || firebird::schemaChanges() != r.schema)
        return;
    // A kept select's cursor is closed now, not by the end of the
    // transaction it ran in (the driver's next run closes it again, which
    // the client hooks take as done).
    if (r.target && r.q.isSelect())
        if (const QSqlResult* result = r.q.result(); result && result->handle().metaType().sizeOf() == sizeof(unsigned))
            firebird::closeCursor(*static_cast<const unsigned*>(result->handle().constData()));
    c.statements().put(r.key, std::move(r.st), r.target != 0);
}

} // namespace

QSqlQuery exec(Connection& c, const QString& sql, const Params& params)
{
    Run r;
    run(r, c, sql, params);
    // Rows are the caller's to read: that statement stays the caller's. One
    // without rows goes back at once.
    if (r.q.isSelect())
        return std::move(r.q);
    giveBack(c, r);
    return QSqlQuery(c.db());
}

QSqlRecord fields(Connection& c, const QSqlQuery& q)
{
    const QString sql = q.lastQuery();
    if (const QSqlRecord* kept = c.statements().shape(sql))
        return *kept;
    QSqlRecord shape = q.record();
    // Before the first row or after the last the record carries no values.
    if (q.isValid())
        shape.clearValues();
    if (q.isActive() && q.isSelect())
        c.statements().keepShape(sql, shape);
    return shape;
}

bool next(Connection& c, QSqlQuery& q)
{
    const quint64 since = firebird::statusSequence();
    if (q.next())
        return true;
    if (q.lastError().type() != QSqlError::NoError)
        fail(c, q, q.lastQuery(), {}, since);
    return false;
}

bool isFixedChar(const QSqlField& field)
{
    // SQL_TEXT (452), with or without the null flag.
    return field.typeID() == 452 || field.typeID() == 453;
}

bool isBlob(const QSqlField& field)
{
    // SQL_BLOB (520), with or without the null flag.
    return field.typeID() == 520 || field.typeID() == 521;
}

QVariant columnValue(const QSqlQuery& q, int column, bool fixedChar)
{
    QVariant v = q.value(column);
    if (fixedChar && !v.isNull() && v.typeId() == QMetaType::QString) {
        QString s = v.toString();
        int n = s.size();
        while (n > 0 && s[n - 1] == QLatin1Char(' '))
            --n;
        s.truncate(n);
        v = s;
    }
    return v;
}

QVariant value(Connection& c, const QString& sql, const Params& params)
{
    Run r;
    run(r, c, sql, params, Fora::LeitorGuardado);
    QVariant v;
    if (next(c, r.q))
        v = columnValue(r.q, 0, isFixedChar(shape(c, r).field(0)));
    r.q.finish();
    giveBack(c, r);
    return v;
}

std::vector<QSqlRecord> rows(Connection& c, const QString& sql, const Params& params)
{
    Run st;
    run(st, c, sql, params, Fora::LeitorGuardado);
    QSqlQuery& q = st.q;
    std::vector<QSqlRecord> out;
    const QSqlRecord& campos = shape(c, st);
    QVector<bool> fixed(campos.count());
    for (int i = 0; i < campos.count(); ++i)
        fixed[i] = isFixedChar(campos.field(i));
    while (next(c, q)) {
        // What QSqlQuery::record() gives, without asking the driver again.
        QSqlRecord r = campos;
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, columnValue(q, i, fixed[i]));
        out.push_back(r);
    }
    q.finish();
    giveBack(c, st);
    return out;
}

RowValues rowValues(Connection& c, const QString& sql, const Params& params, Bytes bytes)
{
    Run st;
    run(st, c, sql, params, Fora::LeitorGuardado);
    QSqlQuery& q = st.q;
    RowValues out;
    const QSqlRecord& campos = shape(c, st);
    const int n = campos.count();
    out.m_columns = n;
    QVector<bool> fixed(n);
    for (int i = 0; i < n; ++i) {
        out.m_names << campos.fieldName(i);
        fixed[i] = isFixedChar(campos.field(i));
    }
    while (next(c, q))
        for (int i = 0; i < n; ++i) {
            QVariant v = columnValue(q, i, fixed[i]);
            if (bytes == Bytes::AsText && v.typeId() == QMetaType::QByteArray)
                v = v.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString::fromUtf8(v.toByteArray()));
            out.m_values.push_back(std::move(v));
        }
    q.finish();
    giveBack(c, st);
    return out;
}

Cursor::Cursor(Connection& c, const QString& sql, const Params& params)
    : m_c(c)
    , m_run(std::make_unique<Run>())
{
    run(*m_run, c, sql, params, Fora::LeitorGuardado);
}

Cursor::~Cursor() = default;

bool Cursor::next()
{
    if (m_done)
        return false;
    if (Sql::next(m_c, m_run->q))
        return true;
    m_done = true;
    m_run->q.finish();
    giveBack(m_c, *m_run);
    return false;
}

const QSqlQuery& Cursor::query() const
{
    return m_run->q;
}

QSqlRecord Cursor::fields() const
{
    return shape(m_c, *m_run);
}

int execAffected(Connection& c, const QString& sql, const Params& params)
{
    Run r;
    run(r, c, sql, params);
    const int n = r.q.numRowsAffected();
    giveBack(c, r);
    return n;
}

bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    return re.match(name).hasMatch();
}

void requireIdentifier(const QString& name)
{
    if (!isIdentifier(name))
        throw Error(QStringLiteral("Nome inválido no comando SQL."), name);
}

qint64 nextId(Connection& c, const QString& generator)
{
    requireIdentifier(generator);
    const QVariant v = value(c, QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(generator));
    if (!v.isValid())
        throw DbError(QStringLiteral("Erro ao gerar o código."), generator);
    return v.toLongLong();
}

} // namespace zk::data::Sql

/*
 * Defines several Firebird client entry points again, so calls from the Qt driver pass through
 * here before the library's own definitions. Scope objects set thread-local state that these hooks
 * read: the transaction to run in, where to write a started transaction's handle, and the reader
 * to lend. That state affects calls on the same thread while the scope lives. A lent reader starts
 * at its first statement, survives the driver's commits and ends in endReader(). Error vectors are
 * recorded per thread, while the lock timeout and the prepare and schema counters are shared by
 * the process.
 */
#include "platform/data/FirebirdClient.h"

#include <QByteArray>

#include <ibase.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <mutex>
#include <type_traits>
#include <vector>

namespace zk::data::firebird {

namespace {

// Seconds a transaction waits for a lock; zero means it does not wait at all.
std::atomic<int> g_lockTimeout { 30 };
std::atomic<quint64> g_prepares { 0 };
std::atomic<quint64> g_schemaChanges { 0 };

// Counts the vectors recorded on this thread. Paired with t_last, it lets a caller tell a new
// error from one left by an earlier call.
thread_local quint64 t_sequence = 0;
thread_local EngineStatus t_last;

static_assert(std::is_same_v<isc_tr_handle, unsigned>, "ReaderTransaction keeps an isc_tr_handle");

// The reader lent to the driver on this thread, if any.
thread_local ReaderTransaction* t_loan = nullptr;

// The transaction the driver's executions run in on this thread, if set.
thread_local isc_tr_handle t_target = 0;
// Where the next transaction the driver starts on this thread is written.
thread_local isc_tr_handle* t_capture = nullptr;

// Readers open, whose commit by the driver does nothing.
std::mutex g_readersMutex;
// Shared by all threads and guarded by g_readersMutex, since the commit hook recognises a reader
// by its handle value alone.
std::vector<isc_tr_handle> g_readers;

bool isReader(isc_tr_handle h)
{
    const std::lock_guard lock(g_readersMutex);
    return std::find(g_readers.begin(), g_readers.end(), h) != g_readers.end();
}

// Writes the vector that stands for success. A hook that answers without calling the library must
// fill it, or the caller would read the codes of an earlier call.
void succeed(ISC_STATUS* status)
{
    status[0] = isc_arg_gds;
    status[1] = 0;
    status[2] = isc_arg_end;
}

// The library's own definition of a symbol we define again.
template <typename F> F next(const char* name)
{
    // RTLD_NEXT starts the search after the object holding this code. An ordinary lookup could
    // find the hook itself and recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using CommitFn = ISC_STATUS (*)(ISC_STATUS*, isc_tr_handle*);
using PrepareFn = ISC_STATUS (*)(
    ISC_STATUS*, isc_tr_handle*, isc_stmt_handle*, unsigned short, const ISC_SCHAR*, unsigned short, XSQLDA*);
using SqlcodeFn = ISC_LONG (*)(const ISC_STATUS*);
using ExecuteFn = ISC_STATUS (*)(ISC_STATUS*, isc_tr_handle*, isc_stmt_handle*, unsigned short, const XSQLDA*);
using Execute2Fn
    = ISC_STATUS (*)(ISC_STATUS*, isc_tr_handle*, isc_stmt_handle*, unsigned short, const XSQLDA*, const XSQLDA*);
using CreateBlobFn
    = ISC_STATUS (*)(ISC_STATUS*, isc_db_handle*, isc_tr_handle*, isc_blob_handle*, ISC_QUAD*, short, const ISC_SCHAR*);
using FreeStatementFn = ISC_STATUS (*)(ISC_STATUS*, isc_stmt_handle*, unsigned short);

// A statement run under a target takes the target's transaction.
void retarget(isc_tr_handle* transaction)
{
    // The handle is replaced in the caller's own variable. Without a target the driver's
    // transaction is left alone.
    if (t_target && transaction)
        *transaction = t_target;
}

// One attachment of a transaction, as isc_start_multiple reads it.
struct Teb {
    // The library reads an array of these directly, so the order and types of the fields must not
    // change.
    isc_db_handle* database;
    int tpbLength;
    const char* tpb;
};

// Snapshot, read-write, wait (what an empty block means), with a limit.
std::vector<char> tpbWithTimeout()
{
    const int seconds = g_lockTimeout.load();
    std::vector<char> tpb { isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency };
    if (seconds <= 0) {
        tpb.push_back(isc_tpb_nowait);
        return tpb;
    }
    // The limit is four bytes, lowest first: 300 seconds is 0x12c, written as 2c 01 00 00.
    tpb.push_back(isc_tpb_wait);
    tpb.push_back(isc_tpb_lock_timeout);
    tpb.push_back(4);
    for (int i = 0; i < 4; ++i)
        tpb.push_back(char((seconds >> (8 * i)) & 0xff));
    return tpb;
}

// Walks the status vector, a run of type tags each followed by its value, and sorts the values by
// type. A vector of gds, code, string, text, end gives one entry in codes and one in strings. The
// order within each list is kept, because errorKind() and engineError() pick strings by position.
void record(const ISC_STATUS* status)
{
    EngineStatus s;
    for (const ISC_STATUS* p = status; p && *p != isc_arg_end;) {
        const ISC_STATUS type = *p++;
        switch (type) {
        case isc_arg_gds:
            s.codes << long(*p++);
            break;
        case isc_arg_string:
        case isc_arg_interpreted:
        case isc_arg_sql_state:
            s.strings << QString::fromUtf8(reinterpret_cast<const char*>(*p++));
            break;
        // This type takes two values, a length and then a pointer, so both must be consumed to
        // stay aligned with the next tag.
        case isc_arg_cstring: {
            const auto len = int(*p++);
            s.strings << QString::fromUtf8(reinterpret_cast<const char*>(*p++), len);
            break;
        }
        case isc_arg_number:
            s.numbers << long(*p++);
            break;
        case isc_arg_unix:
            s.osCodes << long(*p++);
            break;
        case isc_arg_warning:
            // Warnings after the error are not part of it.
            p = nullptr;
            break;
        default:
            ++p; // operating-system codes and the like: one value
            break;
        }
        if (!p)
            break;
    }
    // The whole previous status is replaced, so codes of two errors never mix.
    t_last = std::move(s);
    ++t_sequence;
}

} // namespace

// A zero handle leaves an enclosing target in force. The destructor puts the previous one back, so
// nested targets must end in reverse order.
ExecutionTarget::ExecutionTarget(unsigned handle)
    : m_previous(t_target)
{
    if (handle)
        t_target = handle;
}

ExecutionTarget::~ExecutionTarget()
{
    t_target = m_previous;
}

// DSQL_close ends the cursor but keeps the statement prepared for another run. Errors are dropped,
// and zero means there is no statement.
void closeCursor(unsigned statement)
{
    if (!statement)
        return;
    isc_stmt_handle h = statement;
    ISC_STATUS_ARRAY ignored {};
    isc_dsql_free_statement(ignored, &h, DSQL_close);
}

// The variable pointed to must outlive this object. Each transaction the library starts meanwhile
// overwrites it, so the last one stays; a lent reader is not written there.
TransactionCapture::TransactionCapture(unsigned* handle)
    : m_previous(t_capture)
{
    t_capture = handle;
}

TransactionCapture::~TransactionCapture()
{
    t_capture = m_previous;
}

// Lending starts nothing by itself: the transaction begins when the driver first asks for one. The
// reader must outlive the loan.
ReaderLoan::ReaderLoan(ReaderTransaction& reader)
    : m_previous(t_loan)
{
    t_loan = &reader;
}

ReaderLoan::~ReaderLoan()
{
    t_loan = m_previous;
}

// Commits a reader for real; calling it again does nothing, as the handle is cleared first.
void endReader(ReaderTransaction& reader)
{
    if (!reader.handle)
        return;
    isc_tr_handle h = reader.handle;
    reader.handle = 0;
    {
        // The handle must leave the list before the commit. The call below can reach this file's
        // own hook, which would take a listed handle for a lent reader, report success and leave
        // the transaction open.
        const std::lock_guard lock(g_readersMutex);
        g_readers.erase(std::remove(g_readers.begin(), g_readers.end(), h), g_readers.end());
    }
    ISC_STATUS_ARRAY ignored {};
    isc_commit_transaction(ignored, &h);
}

// Negative values become zero. Transactions already started keep the limit they were given.
void setLockTimeout(int seconds)
{
    g_lockTimeout = seconds < 0 ? 0 : seconds;
}

int lockTimeout()
{
    return g_lockTimeout.load();
}

quint64 statusSequence()
{
    return t_sequence;
}

// The caller notes statusSequence() before an operation and passes it here. If it noted 7 and the
// count is now 8, the recorded status is returned; if it is still 7, the result is empty, and
// errorKind() then decides on the SQLCODE.
EngineStatus lastStatus(quint64 since)
{
    return t_sequence > since ? t_last : EngineStatus {};
}

quint64 prepares()
{
    return g_prepares.load();
}

quint64 schemaChanges()
{
    return g_schemaChanges.load();
}

// Judges a statement by its first word. "SELECT 1" gives false and "CREATE TABLE" gives true.
// "EXECUTE PROCEDURE" gives false but "EXECUTE BLOCK" true. Text opening with a comment yields an
// empty word, which matches nothing and so counts as a change. The text must end in a null
// character.
bool mayChangeSchema(const char* sql)
{
    if (!sql)
        return false;
    const char* p = sql;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '(')
        ++p;
    const char* start = p;
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'))
        ++p;
    const QByteArray word = QByteArray(start, int(p - start)).toUpper();
    // A text that opens with a comment or anything unknown counts.
    static const char* const plain[]
        = { "SELECT", "INSERT", "UPDATE", "DELETE", "MERGE", "WITH", "SAVEPOINT", "RELEASE", "ROLLBACK", "COMMIT" };
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    // A block may run DDL through EXECUTE STATEMENT (the update scripts do).
    if (word == "EXECUTE")
        return qstrnicmp(p, "BLOCK", 5) == 0;
    for (const char* w : plain)
        if (word == w)
            return false;
    if (word == "SET") {
        // SET TRANSACTION starts one; everything else SET does may touch the schema.
        return qstrnicmp(p, "TRANSACTION", 11) != 0;
    }
    return true;
}

// Compares the definition found first in the process with the one here. When they differ, calls
// resolved in that order bypass the hook, and what depends on it does not happen.
bool hooksActive()
{
    return dlsym(RTLD_DEFAULT, "isc_start_transaction") == reinterpret_cast<void*>(&::isc_start_transaction)
        && dlsym(RTLD_DEFAULT, "isc_commit_transaction") == reinterpret_cast<void*>(&::isc_commit_transaction)
        && dlsym(RTLD_DEFAULT, "isc_sqlcode") == reinterpret_cast<void*>(&::isc_sqlcode) && countsPrepares();
}

namespace {

// A nonzero answer refuses the shutdown. Only one caused by a signal is refused; other reasons go
// ahead.
int recusaSinal(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

// The callback is registered once per process, and later calls return the first result.
bool keepEngineOnSignals()
{
    static const bool ok = [] {
        ISC_STATUS_ARRAY status = {};
        return fb_shutdown_callback(status, recusaSinal, fb_shut_confirmation, nullptr) == 0;
    }();
    return ok;
}

// All four hooks are needed together: both execute calls and the blobs must land in the target
// transaction, and a statement moved between transactions may have its cursor already closed.
bool redirectsExecutions()
{
    static const bool active = dlsym(RTLD_DEFAULT, "isc_dsql_execute") == reinterpret_cast<void*>(&::isc_dsql_execute)
        && dlsym(RTLD_DEFAULT, "isc_dsql_execute2") == reinterpret_cast<void*>(&::isc_dsql_execute2)
        && dlsym(RTLD_DEFAULT, "isc_create_blob2") == reinterpret_cast<void*>(&::isc_create_blob2)
        && dlsym(RTLD_DEFAULT, "isc_dsql_free_statement") == reinterpret_cast<void*>(&::isc_dsql_free_statement);
    return active;
}

// Without this hook, prepares() and schemaChanges() would stay at zero.
bool countsPrepares()
{
    static const bool active = dlsym(RTLD_DEFAULT, "isc_dsql_prepare") == reinterpret_cast<void*>(&::isc_dsql_prepare);
    return active;
}

} // namespace zk::data::firebird

using namespace zk::data::firebird;

extern "C" {

// Variable arguments cannot be passed on to another variadic function, so they are gathered into
// an array and given to isc_start_multiple. Each attachment brings three: database, block length
// and block. A start with its own parameter block keeps it; one without gets the lock timeout.
ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transaction, short count, ...)
{
    std::vector<Teb> tebs(count > 0 ? size_t(count) : 0);
    va_list args;
    va_start(args, count);
    for (Teb& t : tebs) {
        t.database = va_arg(args, isc_db_handle*);
        t.tpbLength = va_arg(args, int);
        t.tpb = va_arg(args, const char*);
    }
    va_end(args);
    // A statement's own transaction while the reader is lent: the reader.
    if (t_loan && count == 1 && transaction && (tebs[0].tpbLength <= 0 || !tebs[0].tpb)) {
        ReaderTransaction& reader = *t_loan;
        // The first statement under the loan starts the reader; later ones get the same handle
        // back.
        if (!reader.handle) {
            static const char readTpb[]
                = { isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version };
            Teb teb { tebs[0].database, int(sizeof readTpb), readTpb };
            isc_tr_handle h = 0;
            // On failure the reader's handle stays zero, so the next statement tries to start it
            // again.
            if (isc_start_multiple(status, &h, 1, &teb))
                return status[1];
            reader.handle = h;
            // Listed before the driver sees the handle, so its commit after the statement is
            // recognised.
            const std::lock_guard lock(g_readersMutex);
            g_readers.push_back(h);
        }
        *transaction = reader.handle;
        succeed(status);
        return 0;
    }
    // The blocks below point into this vector, so it must live until isc_start_multiple returns.
    const std::vector<char> tpb = tpbWithTimeout();
    for (Teb& t : tebs)
        if (t.tpbLength <= 0 || !t.tpb) {
            t.tpb = tpb.data();
            t.tpbLength = int(tpb.size());
        }
    const ISC_STATUS rc = isc_start_multiple(status, transaction, count, tebs.data());
    // A failed start writes zero, so the capturing caller does not keep the handle of an earlier
    // transaction.
    if (t_capture)
        *t_capture = rc || !transaction ? 0 : *transaction;
    return rc;
}

ISC_STATUS ISC_EXPORT isc_commit_transaction(ISC_STATUS* status, isc_tr_handle* transaction)
{
    static const CommitFn commit = next<CommitFn>("isc_commit_transaction");
    // The driver's commit after a statement run in a lent reader: the
    // reader stays open (endReader commits it).
    if (transaction && *transaction && isReader(*transaction)) {
        *transaction = 0;
        succeed(status);
        return 0;
    }
    const ISC_STATUS rc = commit(status, transaction);
    // A failed commit leaves the transaction active with its locks, so it is rolled back. The
    // rollback uses its own vector, which keeps the commit's error in status for the caller.
    if (rc && transaction && *transaction) {
        ISC_STATUS_ARRAY ignored {};
        isc_rollback_transaction(ignored, transaction);
    }
    return rc;
}

ISC_STATUS ISC_EXPORT isc_dsql_prepare(ISC_STATUS* status, isc_tr_handle* transaction, isc_stmt_handle* statement,
    unsigned short length, const ISC_SCHAR* sql, unsigned short dialect, XSQLDA* description)
{
    static const PrepareFn prepare = next<PrepareFn>("isc_dsql_prepare");
    // Counts attempts, including prepares the engine then refuses.
    ++g_prepares;
    // Counted before it runs: whatever was learnt meanwhile is learnt anew.
    if (sql && length == 0 && mayChangeSchema(sql))
        ++g_schemaChanges;
    else if (sql && length > 0 && mayChangeSchema(QByteArray(sql, length).constData()))
        ++g_schemaChanges;
    // A zero length means null-terminated text. Text with a length may lack the terminator, so the
    // check above reads a terminated copy while the engine gets the original.
    return prepare(status, transaction, statement, length, sql, dialect, description);
}

ISC_STATUS ISC_EXPORT isc_dsql_execute(
    ISC_STATUS* status, isc_tr_handle* transaction, isc_stmt_handle* statement, unsigned short dialect, const XSQLDA* in)
{
    static const ExecuteFn execute = next<ExecuteFn>("isc_dsql_execute");
    // Redirected just before the call, so the target in force at execution counts, not the one at
    // prepare time.
    retarget(transaction);
    return execute(status, transaction, statement, dialect, in);
}

ISC_STATUS ISC_EXPORT isc_dsql_execute2(ISC_STATUS* status, isc_tr_handle* transaction, isc_stmt_handle* statement,
    unsigned short dialect, const XSQLDA* in, const XSQLDA* out)
{
    static const Execute2Fn execute = next<Execute2Fn>("isc_dsql_execute2");
    retarget(transaction);
    return execute(status, transaction, statement, dialect, in, out);
}

ISC_STATUS ISC_EXPORT isc_create_blob2(ISC_STATUS* status, isc_db_handle* database, isc_tr_handle* transaction,
    isc_blob_handle* blob, ISC_QUAD* id, short length, const ISC_SCHAR* bpb)
{
    static const CreateBlobFn create = next<CreateBlobFn>("isc_create_blob2");
    // The blob of a parameter belongs to the transaction the statement will
    // run in, not the one the driver remembers.
    retarget(transaction);
    return create(status, database, transaction, blob, id, length, bpb);
}

ISC_STATUS ISC_EXPORT isc_dsql_free_statement(ISC_STATUS* status, isc_stmt_handle* statement, unsigned short option)
{
    static const FreeStatementFn free = next<FreeStatementFn>("isc_dsql_free_statement");
    // Only a failed close of a cursor that is not open is turned into success. Other errors, and
    // errors when dropping a statement, reach the caller.
    const ISC_STATUS rc = free(status, statement, option);
    // The driver closes a select's cursor before running it again; the end
    // of the transaction it last ran in has closed it already.
    if (rc && option == DSQL_close && status[1] == isc_dsql_cursor_close_err) {
        succeed(status);
        return 0;
    }
    return rc;
}

// The one place where error vectors are recorded: an error whose SQLCODE is not asked for leaves
// no trace in lastStatus(). The returned code is the library's own.
ISC_LONG ISC_EXPORT isc_sqlcode(const ISC_STATUS* status)
{
    static const SqlcodeFn sqlcode = next<SqlcodeFn>("isc_sqlcode");
    record(status);
    return sqlcode(status);
}

} // extern "C"

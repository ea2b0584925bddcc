#pragma once
// What the program needs from the Firebird client library beyond Qt's
// driver, and four of the library's entry points defined again in front of
// libfbclient's own.
//
// Qt's Firebird driver (QIBASE, Qt 6.4) calls the client library directly,
// and three of its habits fail the program:
//  - It starts every transaction with isc_start_transaction and no
//    parameter block, which means "wait for a locked row for ever". Our
//    isc_start_transaction adds a block with the lock time-out
//    (setLockTimeout) when the caller gives none, so a write that meets a row
//    another desk holds fails after that time with isc_lock_timeout.
//  - After a failed isc_commit_transaction it forgets the transaction handle,
//    although the engine keeps that transaction active with its locks. The
//    next transaction of the same attachment that touches those rows then
//    waits on its own attachment, which the lock manager never reports as a
//    deadlock: the start-up hung for good when an update script's commit
//    failed after a crash (the update runner retries the file). Our
//    isc_commit_transaction rolls a failed commit back at once, so the
//    caller's "the transaction is over" holds.
//  - It reduces the engine's status vector to the SQLCODE. Our isc_sqlcode
//    (the driver calls it once for each error it reports) keeps the vector's
//    codes and arguments for this thread, so the data layer can tell the
//    errors apart (lastStatus()).
// The first two also lend a Connection's reader (below) to the driver.
// isc_dsql_prepare is defined again only to count: the statements prepared
// (prepares()) and those that may change the schema (schemaChanges()).
// The driver also keeps in each prepared statement the handle of the
// transaction it was prepared in and runs it there ever after; the
// executions and the blobs it writes are defined again so that a statement
// can run in a later transaction (ExecutionTarget), and the closing of a
// cursor so that a cursor the engine closed at a commit counts as closed.
// The executables export these symbols (the link option is an interface
// option of this library), so the driver, loaded as a plugin, binds to
// them; hooksActive() and redirectsExecutions() say whether it does.

#include <QList>
#include <QStringList>

namespace zk::data::firebird {

// True when the driver's calls reach the definitions here.
bool hooksActive();

// True when the driver's executions, blob creations and statement closes
// reach the definitions here: ExecutionTarget works.
bool redirectsExecutions();

// True when the driver's prepares reach the definition here; without it
// prepares() and schemaChanges() stay 0.
bool countsPrepares();
// Statements the driver has prepared in this process so far.
quint64 prepares();
// Statements prepared so far that may change the schema: anything but DML
// and transaction control (DDL, EXECUTE BLOCK, SET STATISTICS, GRANT, ...), on any
// connection of this process. What is kept about the shape of tables and
// rows is good while this number stays the same.
quint64 schemaChanges();
// True for a statement text that schemaChanges() counts.
bool mayChangeSchema(const char* sql);

// Wait limit for a lock, in seconds, for every transaction the driver
// starts from now on (0: do not wait at all). Default 30.
void setLockTimeout(int seconds);
int lockTimeout();

// The engine's status vector of an error, as the client library gave it.
struct EngineStatus {
    QList<long> codes; // error codes (isc_arg_gds) in order
    QStringList strings; // text arguments in order: names of tables, columns, constraints, files
    QList<long> numbers; // number arguments in order
    QList<long> osCodes; // operating-system error numbers (errno) a local engine gave
    bool has(long code) const { return codes.contains(code); }
    bool isEmpty() const { return codes.isEmpty(); }
};

// The client library catches SIGTERM and SIGINT itself and shuts the engine
// down under the running program, which then goes on with no database (the
// program closes itself on these signals instead: platform/os/PedidoTermino).
// After this call the library keeps the engine up on a signal; its shutdown
// at exit stays as it was. Returns false when the library refused.
bool keepEngineOnSignals();

// Number of errors recorded on this thread so far; take it before a call,
// then lastStatus(since) is that call's error (empty when none was recorded).
quint64 statusSequence();
EngineStatus lastStatus(quint64 since);

// A read-only, read-committed transaction a Connection keeps open for some
// of its reads outside any transaction of its own. The driver binds a
// statement to the transaction it was prepared in; prepared in the reader, a
// statement can be run again and again, each run seeing what other desks
// have committed by then. A read-only read-committed transaction holds no
// locks and keeps no old record versions alive, so it may stay open.
// `handle` is the engine's transaction handle, 0 while there is none.
struct ReaderTransaction {
    unsigned handle = 0;
};

// While a loan is alive on this thread, a statement of the driver that
// starts a transaction of its own (one prepared or run outside the driver's
// transaction) gets the reader instead, started on first use; the driver's
// commit of it after the statement does nothing. The caller's statements
// must be selects that write nothing.
class ReaderLoan {
public:
    explicit ReaderLoan(ReaderTransaction& reader);
    ~ReaderLoan();
    ReaderLoan(const ReaderLoan&) = delete;
    ReaderLoan& operator=(const ReaderLoan&) = delete;

private:
    ReaderTransaction* m_previous;
};

// Commits the reader, when there is one, and forgets it (errors are
// ignored: a lost connection has taken it already). Every statement
// prepared in it must be gone first: the engine may give its handle to the
// next transaction.
void endReader(ReaderTransaction& reader);

// While a target is alive on this thread, every statement the driver runs
// (and every blob it creates for a parameter) runs in the transaction
// `handle`, whatever transaction it was prepared in, and keeps that handle
// for the fetches and blob reads of its rows. A prepared statement belongs
// to the attachment, not to a transaction: the engine runs it in any of the
// attachment's transactions. 0 sets no target.
class ExecutionTarget {
public:
    explicit ExecutionTarget(unsigned handle);
    ~ExecutionTarget();
    ExecutionTarget(const ExecutionTarget&) = delete;
    ExecutionTarget& operator=(const ExecutionTarget&) = delete;

private:
    unsigned m_previous;
};

// Closes the open cursor of a prepared statement (`statement` is the
// engine's statement handle; nothing when no cursor is open), so that none
// stays open over the end of its transaction while the statement is kept.
void closeCursor(unsigned statement);

// While a capture is alive on this thread, the handle of each transaction
// the driver starts outside a reader loan is written to `*handle` (0 when
// the start failed): QSqlDatabase::transaction() inside it gives the
// handle of the connection's transaction.
class TransactionCapture {
public:
    explicit TransactionCapture(unsigned* handle);
    ~TransactionCapture();
    TransactionCapture(const TransactionCapture&) = delete;
    TransactionCapture& operator=(const TransactionCapture&) = delete;

private:
    unsigned* m_previous;
};

} // namespace zk::data::firebird

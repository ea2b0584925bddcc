#include "platform/data/FirebirdClient.h"

#include <ibase.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <vector>

namespace zk::data::firebird {

namespace {

std::atomic<int> g_lockTimeout { 30 };

thread_local quint64 t_sequence = 0;
thread_local EngineStatus t_last;

// The library's own definition of a symbol we define again.
template <typename F> F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using CommitFn = ISC_STATUS (*)(ISC_STATUS*, isc_tr_handle*);
using SqlcodeFn = ISC_LONG (*)(const ISC_STATUS*);

// One attachment of a transaction, as isc_start_multiple reads it.
struct Teb {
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
    tpb.push_back(isc_tpb_wait);
    tpb.push_back(isc_tpb_lock_timeout);
    tpb.push_back(4);
    for (int i = 0; i < 4; ++i)
        tpb.push_back(char((seconds >> (8 * i)) & 0xff));
    return tpb;
}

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
    t_last = std::move(s);
    ++t_sequence;
}

} // namespace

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

EngineStatus lastStatus(quint64 since)
{
    return t_sequence > since ? t_last : EngineStatus {};
}

bool hooksActive()
{
    return dlsym(RTLD_DEFAULT, "isc_start_transaction") == reinterpret_cast<void*>(&::isc_start_transaction)
        && dlsym(RTLD_DEFAULT, "isc_commit_transaction") == reinterpret_cast<void*>(&::isc_commit_transaction)
        && dlsym(RTLD_DEFAULT, "isc_sqlcode") == reinterpret_cast<void*>(&::isc_sqlcode);
}

} // namespace zk::data::firebird

using namespace zk::data::firebird;

extern "C" {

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
    const std::vector<char> tpb = tpbWithTimeout();
    for (Teb& t : tebs)
        if (t.tpbLength <= 0 || !t.tpb) {
            t.tpb = tpb.data();
            t.tpbLength = int(tpb.size());
        }
    return isc_start_multiple(status, transaction, count, tebs.data());
}

ISC_STATUS ISC_EXPORT isc_commit_transaction(ISC_STATUS* status, isc_tr_handle* transaction)
{
    static const CommitFn commit = next<CommitFn>("isc_commit_transaction");
    const ISC_STATUS rc = commit(status, transaction);
    if (rc && transaction && *transaction) {
        ISC_STATUS_ARRAY ignored {};
        isc_rollback_transaction(ignored, transaction);
    }
    return rc;
}

ISC_LONG ISC_EXPORT isc_sqlcode(const ISC_STATUS* status)
{
    static const SqlcodeFn sqlcode = next<SqlcodeFn>("isc_sqlcode");
    record(status);
    return sqlcode(status);
}

} // extern "C"

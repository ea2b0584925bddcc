#pragma once
// Desks: other processes on one database, as the several machines of a
// clinic. A desk is this test binary run again as
// "<binary> --desk <name> <args...>"; TestMain then runs the desk function
// registered under that name instead of the tests. The desk reaches the
// database with the parameters its parent gave (deskParams()), answers on
// its standard output one line per result (deskOutput) and may take steps
// from its standard input, so a test can hold a desk at a point (a lock
// held, a transaction open) while it does something else.
//
//     ZK_DESK(reservaNumeros) { ...; zktest::deskOutput(QString::number(n)); return 0; }
//
//     zktest::Desk d(QStringLiteral("reservaNumeros"), params(), {QStringLiteral("25")});
//     ASSERT_TRUE(d.finish()) << d.errors().toStdString();
//     const QStringList numeros = d.lines();

#include "platform/data/Connection.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace zktest {

using DeskMain = int (*)(const QStringList& args);

struct DeskRegistration {
    DeskRegistration(const char* name, DeskMain main);
};

// TestMain: when the arguments ask for a desk, runs it and returns true with
// its exit code.
bool runDeskIfAsked(int argc, char** argv, int* exitCode);

// In a desk: the connection parameters its parent gave.
zk::data::ConnectionParams deskParams();
// In a desk: one line to the parent (flushed at once).
void deskOutput(const QString& line);
// In a desk: the next line from the parent; empty when the parent closed the
// input.
QString deskInput();
// In a desk: runs a save and prints "gravado", or "recusado|<message>" when
// another desk's change refused it (zk::ConflictError), or "erro|<text>" for
// any other failure.
void deskSave(const std::function<void()>& save);

// A desk running in another process. Destroying it ends a desk that is still
// running.
class Desk {
public:
    Desk(const QString& name, const zk::data::ConnectionParams& params, const QStringList& args = {});
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    bool started() const { return m_started; }
    // The desk's process, for a test that signals it.
    qint64 processId() const { return m_proc.processId(); }
    // One line to the desk's input.
    void send(const QString& line);
    // The desk's next output line; empty when none came in time or the desk
    // ended.
    QString readLine(int timeoutMs = 60000);
    // Closes the desk's input and waits for it; true when it ended with 0.
    bool finish(int timeoutMs = 180000);
    // The output lines not read yet.
    QStringList lines();
    // What the desk wrote to its error output (its test messages).
    QString errors();

private:
    QProcess m_proc;
    QByteArray m_out;
    QByteArray m_err;
    bool m_started = false;
};

// Two desks that loaded the same row or list and wait for "grava": the first
// saves ("gravado"), then the second is refused with the conflict message.
// Empty when each step went so; otherwise the step that did not, with the
// desk's line and messages.
QString primeiraGravaSegundaRecusada(Desk& primeira, Desk& segunda);

} // namespace zktest

#define ZK_DESK(name)                                                                                                  \
    static int zkDesk_##name(const QStringList& args);                                                                 \
    static const ::zktest::DeskRegistration zkDeskRegistration_##name(#name, &zkDesk_##name);                          \
    static int zkDesk_##name([[maybe_unused]] const QStringList& args)

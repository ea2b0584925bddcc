#pragma once
// A new database made so that a start killed half-way (a power cut, a forced
// end) never leaves a half-made database that every later start rejects.
//
// A local file is made under a temporary name beside the final one and takes
// the final name, in one rename in that folder, only after its last script
// committed and the engine let go of it: the final path holds a complete
// database or none. A start that creates holds a lock beside the file, so two
// starts at once never make the same file; with the lock, a temporary file
// there is what an interrupted creation left, and it is removed.
//
// A server's database is made by the server, where the program cannot rename
// it. Its creation marks it (the database's description) as soon as it
// exists and clears the mark after the last script; a start that finds the
// mark, or a database without a single table, offers to make it again. A
// database without the mark that has tables is never deleted.

#include <QString>

#include <memory>

class QLockFile;
namespace zk::data {
class Connection;
}

namespace CriacaoBanco {

// The temporary name of a creation of `banco`, and the name of its lock.
QString arquivoTemporario(const QString& banco);
QString arquivoTrava(const QString& banco);

class Local {
public:
    explicit Local(const QString& banco);
    ~Local();
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;

    // Takes the lock; false while another start is creating this database.
    bool trava();
    // With the lock: removes the temporary file an interrupted creation left.
    // Throws zk::Error when it cannot.
    void removeSobra();
    QString temporario() const { return arquivoTemporario(m_banco); }
    // The temporary file takes the final name (the engine must have let go
    // of it); the lock is released. Throws zk::Error when the final name
    // exists or the rename fails: the temporary file then stays.
    void conclui();

private:
    QString m_banco;
    std::unique_ptr<QLockFile> m_trava;
};

// The mark of a server's database whose creation has not ended, each in a
// transaction of its own.
void marca(zk::data::Connection& c);
void desmarca(zk::data::Connection& c);
// True when the open database's creation did not end: it has the mark, or
// no table of its own.
bool incompleto(zk::data::Connection& c);

} // namespace CriacaoBanco

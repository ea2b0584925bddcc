#pragma once
// One running copy per user: a lock file in the per-user folder and a local
// socket. The first copy holds the lock and listens; a second copy finds the
// lock taken and may ask the first to close (pedeFechamento). No process is
// ever killed: the running copy closes itself when asked, and each copy only
// ever ends its own process. A lock left by a copy that died is taken over.
//
// The socket lives where only its user can reach it: the user's runtime
// folder (XDG_RUNTIME_DIR, when it is a private folder of the user), else the
// per-user folder. When the runtime folder's name cannot be listened on, the
// per-user folder is tried; when neither can, the copy runs without the
// socket (escutando() false, a warning in the log): it still holds the lock,
// only a second copy cannot ask it to close. Both ends check that the other
// one is a process of the same user (the socket's peer credentials).

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    explicit InstanciaUnica(const QString& pastaUsuario, QObject* parent = nullptr);
    ~InstanciaUnica() override;

    // True when this copy now holds the lock (and listens for requests when
    // it could): trava(), then escuta().
    bool adquire();
    // The two halves of adquire(), for a start-up that has work to begin
    // between them: taking the lock (true when this copy holds it), and
    // listening for requests (only once the lock is held; the requests are
    // served by the event loop, so listening a little later loses none).
    bool trava();
    void escuta();
    bool primeira() const { return m_primeira; }
    // True while this copy listens for requests from a second copy.
    bool escutando() const;
    // Asks the copy holding the lock to close; false when it could not be reached.
    bool pedeFechamento(int esperaMs = 3000);

    // Where the socket is looked for, in order (full paths).
    QStringList locaisServidor() const;
    // The socket this copy listens on; empty when it does not.
    QString nomeServidor() const;

    // True when the process at the other end of the local socket `descritor`
    // is of this process's user.
    static bool mesmoUsuario(qintptr descritor);

signals:
    // Another copy asked this one to close.
    void fechamentoPedido();

private:
    QString m_pasta;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_servidor;
    bool m_primeira = false;
};

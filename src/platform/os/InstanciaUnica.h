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
//
// A request names who asks ("Zorvik", "KuvrAjuste"). The running copy's
// decisor (defineDecisor) may refuse it, or ask its operator first, saying
// so to the asker, which then waits for the answer; without a decisor every
// request is granted. A granted request is answered, then fechamentoPedido
// is emitted.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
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
    // Asks the copy holding the lock to close; true when it agreed.
    bool pedeFechamento(int esperaMs = 3000);

    enum class Resposta {
        Inalcancavel, // no copy listens, or not one of this user
        Fecha, // it agreed and closes now
        RecusaOperador, // its operator said no
        RecusaEdicao, // it has an edit pending
        SemResposta // no answer in time, or the copy went away without one
    };
    // Asks on behalf of `origem`. `esperaMs` bounds reaching the copy and its
    // first answer; once the copy says it asks its operator, `aoPerguntar`
    // runs and the answer is awaited up to `esperaRespostaMs`, processing
    // this thread's events meanwhile.
    Resposta pedeFechamento(
        const QString& origem, int esperaMs, int esperaRespostaMs, const std::function<void()>& aoPerguntar = {});

    enum class Decisao { Fecha, RecusaOperador, RecusaEdicao };
    // Decides a request from `origem`; it calls `vaiPerguntar` before it asks
    // its operator (a modal question may run inside it).
    using Decisor = std::function<Decisao(const QString& origem, const std::function<void()>& vaiPerguntar)>;
    void defineDecisor(Decisor decisor) { m_decisor = std::move(decisor); }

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
    Decisor m_decisor;
    bool m_decidindo = false; // one request at a time
};

/*
 * Keeps one copy running per user folder and lets a later copy ask it to leave. trava() takes the
 * lock file and escuta() then opens the local socket, which it refuses to do without the lock.
 * pedeFechamento() is the asking side: it walks the same locaisServidor() list, sends one line and
 * reads answer lines until one settles the matter. Both sides pass the connected socket to
 * mesmoUsuario() before they exchange anything, and m_decidindo holds back a second request while
 * the decisor runs.
 */
#include "platform/os/InstanciaUnica.h"

#include "platform/os/Folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Request: "FECHAR <origem>\n". Answers: "PERGUNTA\n" (the operator is being
// asked) then one of "OK\n", "RECUSA\n", "RECUSA EDICAO\n".
const QByteArray kPedido = "FECHAR";
const QByteArray kPergunta = "PERGUNTA";
const QByteArray kSim = "OK";
const QByteArray kNao = "RECUSA";
const QByteArray kNaoEdicao = "RECUSA EDICAO";
constexpr int kMaiorOrigem = 64;
} // namespace

InstanciaUnica::InstanciaUnica(const QString& pastaUsuario, QObject* parent)
    : QObject(parent)
    , m_pasta(pastaUsuario)
{
}

InstanciaUnica::~InstanciaUnica()
{
    // The socket goes before the lock: once the lock is free a new copy may listen under the same
    // name, and a later close() here could remove that copy's socket.
    if (m_servidor)
        m_servidor->close();
    if (m_lock)
        m_lock->unlock();
}

bool InstanciaUnica::mesmoUsuario(qintptr descritor)
{
    // The kernel fills in these credentials, not the peer. A bad descriptor or a failed call
    // counts as another user.
    struct ucred cred { };
    socklen_t tamanho = sizeof cred;
    if (descritor < 0 || ::getsockopt(int(descritor), SOL_SOCKET, SO_PEERCRED, &cred, &tamanho) != 0
        || tamanho != sizeof cred)
        return false;
    return cred.uid == ::geteuid();
}

QStringList InstanciaUnica::locaisServidor() const
{
    QStringList locais;
    // The runtime folder only when it is what it should be: ours and closed
    // to everyone else.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && zk::os::isPrivateFolder(runtime)) {
        // One name per per-user folder, so each folder has its own copy.
        const QByteArray h
            = QCryptographicHash::hash(QDir(m_pasta).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex();
        // Both copies must work out the same name, hence the absolute path in the hash. Only 20 of
        // its 40 hex digits are used, which keeps the path short: a Unix socket address on Linux
        // holds 108 bytes.
        locais << QDir(runtime).filePath(QStringLiteral("zorvik-") + QString::fromLatin1(h.left(20)));
    }
    locais << QDir(m_pasta).absoluteFilePath(QStringLiteral("Zorvik.socket"));
    return locais;
}

QString InstanciaUnica::nomeServidor() const
{
    return escutando() ? m_servidor->fullServerName() : QString();
}

bool InstanciaUnica::escutando() const
{
    return m_servidor && m_servidor->isListening();
}

bool InstanciaUnica::adquire()
{
    if (!trava())
        return false;
    escuta();
    return true;
}

bool InstanciaUnica::trava()
{
    zk::os::createPrivateFolder(m_pasta);
    m_lock = std::make_unique<QLockFile>(QDir(m_pasta).filePath(QStringLiteral("Zorvik.lock")));
    // Zero turns off expiry by age. With QLockFile's default of 30 seconds, the lock of a copy
    // that had simply run longer could be taken over; a lock whose process has died is still
    // detected.
    m_lock->setStaleLockTime(0);
    m_primeira = m_lock->tryLock(0);
    return m_primeira;
}

void InstanciaUnica::escuta()
{
    // Without the lock, removeServer() below could delete the socket of a live copy.
    if (!m_primeira || m_servidor)
        return;
    m_servidor = std::make_unique<QLocalServer>();
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    QStringList falhas;
    for (const QString& local : locaisServidor()) {
        // We hold the lock, so a socket left there is a dead copy's.
        QLocalServer::removeServer(local);
        if (m_servidor->listen(local))
            break;
        falhas << local + QStringLiteral(": ") + m_servidor->errorString();
    }
    if (!m_servidor->isListening()) {
        qWarning().noquote() << "single instance: not listening, a second copy cannot ask this one to close:"
                             << falhas.join(QStringLiteral("; "));
        // The server object stays although it does not listen, so a later escuta() returns at its
        // first test, and escutando() has to check isListening() too.
        return;
    }
    connect(m_servidor.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_servidor->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (!mesmoUsuario(s->socketDescriptor())) {
                // Someone else's process: no answer, no request taken.
                s->abort();
                s->deleteLater();
                continue;
            }
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // A request may arrive in pieces; until its line end is there, the bytes stay in
                // the socket's buffer for the next readyRead.
                if (!s->canReadLine() || m_decidindo)
                    return;
                const QByteArray linha = s->readLine(kMaiorOrigem + 16).trimmed();
                // A bare FECHAR passes with an empty origem, while FECHARX is ignored without an
                // answer.
                if (linha != kPedido && !linha.startsWith(kPedido + ' '))
                    return;
                const QString origem = QString::fromUtf8(linha.mid(kPedido.size()).trimmed()).left(kMaiorOrigem);
                // The socket may go while the operator is asked: keep a guard on it.
                const QPointer<QLocalSocket> socket(s);
                const auto envia = [&socket](const QByteArray& resposta) {
                    if (!socket)
                        return;
                    socket->write(resposta + '\n');
                    socket->flush();
                };
                Decisao d = Decisao::Fecha;
                if (m_decisor) {
                    // The decisor may run a modal question, whose event loop can deliver readyRead
                    // again before it returns.
                    m_decidindo = true;
                    // The callback refers to locals of this handler, so the decisor may call it
                    // only while it runs, never keep it.
                    d = m_decisor(origem, [&] { envia(kPergunta); });
                    m_decidindo = false;
                }
                // The answer is written and flushed before the signal, since a slot may start
                // closing the program.
                envia(d == Decisao::Fecha ? kSim : d == Decisao::RecusaEdicao ? kNaoEdicao : kNao);
                if (d == Decisao::Fecha)
                    emit fechamentoPedido();
            });
        }
    });
}

bool InstanciaUnica::pedeFechamento(int esperaMs)
{
    return pedeFechamento(QStringLiteral("Zorvik"), esperaMs, esperaMs) == Resposta::Fecha;
}

// Resposta::Fecha means the other copy agreed, not that it has gone: its lock may still be held
// for a while, so the caller has to take the lock itself afterwards.
InstanciaUnica::Resposta InstanciaUnica::pedeFechamento(
    const QString& origem, int esperaMs, int esperaRespostaMs, const std::function<void()>& aoPerguntar)
{
    for (const QString& local : locaisServidor()) {
        QLocalSocket s;
        s.connectToServer(local);
        if (!s.waitForConnected(esperaMs))
            continue;
        // Only the user's own copy is asked, and only its answer counts.
        if (!mesmoUsuario(s.socketDescriptor()))
            continue;
        s.write(kPedido + ' ' + origem.left(kMaiorOrigem).toUtf8() + '\n');
        if (!s.waitForBytesWritten(esperaMs))
            return Resposta::SemResposta;
        QDeadlineTimer prazo(esperaMs);
        while (!prazo.hasExpired()) {
            // Short waits, so this thread's windows stay alive meanwhile.
            if (!s.canReadLine() && !s.waitForReadyRead(50)) {
                // Complete lines already received are read before this test, so an answer followed
                // at once by a disconnect still counts.
                if (s.state() != QLocalSocket::ConnectedState)
                    return Resposta::SemResposta;
                QCoreApplication::processEvents();
                continue;
            }
            if (!s.canReadLine())
                continue;
            const QByteArray linha = s.readLine().trimmed();
            if (linha == kPergunta) {
                // The time starts afresh here: with 3000 ms to reach the copy and 60000 ms for the
                // operator, a question announced after 200 ms leaves 60000 ms, not 2800.
                prazo.setRemainingTime(esperaRespostaMs);
                if (aoPerguntar)
                    aoPerguntar();
            } else if (linha == kSim) {
                s.disconnectFromServer();
                return Resposta::Fecha;
            } else if (linha == kNaoEdicao) {
                return Resposta::RecusaEdicao;
            } else if (linha == kNao) {
                return Resposta::RecusaOperador;
            }
        }
        // Once a copy of this user was reached, its silence is the result; the next place is not
        // tried.
        return Resposta::SemResposta;
    }
    return Resposta::Inalcancavel;
}

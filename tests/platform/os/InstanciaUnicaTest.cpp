// The single-instance socket: it lives in the user's runtime folder (else
// the per-user folder), never under a predictable name in the shared
// temporary folder; a name that cannot be listened on falls back to the
// per-user folder or is reported; and a process of another user is not
// answered.
#include "platform/os/InstanciaUnica.h"
#include "platform/os/Folders.h"
#include "support/CopiaRodando.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points XDG_RUNTIME_DIR at a folder of the test (or unsets it) for one test.
class RuntimeDir {
public:
    explicit RuntimeDir(const QString& pasta)
        : m_anterior(qgetenv("XDG_RUNTIME_DIR"))
        , m_tinha(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        if (pasta.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta));
    }
    ~RuntimeDir()
    {
        if (m_tinha)
            qputenv("XDG_RUNTIME_DIR", m_anterior);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    QByteArray m_anterior;
    bool m_tinha;
};

class InstanciaUnicaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        usuario = m_tmp.filePath(QStringLiteral("Velmorawork"));
        runtime = m_tmp.filePath(QStringLiteral("run"));
        ASSERT_TRUE(QDir().mkdir(runtime));
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
    }
    // Starts a running copy, asks it to close from a second one and tells
    // whether it was asked; `nome` gets the socket it listened on.
    bool segundaCopiaFecha(QString* nome = nullptr, bool* escutando = nullptr)
    {
        zktest::CopiaRodando rodando(usuario);
        rodando.inicia();
        if (nome)
            *nome = rodando.nome;
        if (escutando)
            *escutando = rodando.escutando;
        InstanciaUnica segunda(usuario);
        EXPECT_FALSE(segunda.adquire());
        const bool fechou = segunda.pedeFechamento(1000);
        if (!fechou)
            rodando.quit();
        EXPECT_TRUE(rodando.wait(5000));
        EXPECT_EQ(bool(rodando.pedido), fechou);
        return fechou;
    }
    QTemporaryDir m_tmp;
    QString usuario;
    QString runtime;
};

TEST_F(InstanciaUnicaTest, SocketIsInTheRuntimeFolderOrElseThePerUserFolder)
{
    const QString naPasta = QDir(usuario).filePath(QStringLiteral("Zorvik.socket"));
    const struct {
        const char* caso;
        QString runtime;
        bool noRuntime;
    } casos[] = {
        { "runtime folder", runtime, true },
        { "no runtime folder", QString(), false },
        { "runtime folder open to others", QStringLiteral("aberta"), false },
        { "runtime folder through a link", QStringLiteral("link"), false },
    };
    const QString aberta = m_tmp.filePath(QStringLiteral("aberta"));
    QDir().mkdir(aberta);
    ::chmod(QFile::encodeName(aberta).constData(), 0777);
    QFile::link(runtime, m_tmp.filePath(QStringLiteral("link")));
    for (const auto& c : casos) {
        const QString pasta
            = c.runtime.isEmpty() || QDir::isAbsolutePath(c.runtime) ? c.runtime : m_tmp.filePath(c.runtime);
        RuntimeDir r(pasta);
        QString nome;
        bool escutando = false;
        EXPECT_TRUE(segundaCopiaFecha(&nome, &escutando)) << c.caso;
        EXPECT_TRUE(escutando) << c.caso;
        if (c.noRuntime)
            EXPECT_EQ(QFileInfo(nome).absolutePath(), runtime) << c.caso;
        else
            EXPECT_EQ(nome, naPasta) << c.caso;
        EXPECT_FALSE(nome.startsWith(QDir::tempPath() + QStringLiteral("/zorvik-"))) << c.caso;
    }
    // The per-user folder the lock lives in is private.
    struct stat st { };
    ASSERT_EQ(::lstat(QFile::encodeName(usuario).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(InstanciaUnicaTest, ANameThatCannotBeListenedOnFallsBackOrIsReported)
{
    RuntimeDir r(runtime);
    InstanciaUnica sonda(usuario);
    const QStringList locais = sonda.locaisServidor();
    ASSERT_EQ(locais.size(), 2);
    ASSERT_TRUE(zk::os::createPrivateFolder(usuario));

    // A folder in the way of the runtime name: the per-user folder serves.
    ASSERT_TRUE(QDir().mkdir(locais[0]));
    QString nome;
    bool escutando = false;
    EXPECT_TRUE(segundaCopiaFecha(&nome, &escutando));
    EXPECT_TRUE(escutando);
    EXPECT_EQ(nome, locais[1]);

    // Both in the way: the copy still holds the lock (it is the only one)
    // and says it does not listen; a second copy cannot reach it.
    ASSERT_TRUE(QDir().mkdir(locais[1]));
    EXPECT_FALSE(segundaCopiaFecha(&nome, &escutando));
    EXPECT_FALSE(escutando);
    EXPECT_TRUE(nome.isEmpty());
}

// A process of another user that reaches the socket is not answered and
// cannot make the copy close.
TEST_F(InstanciaUnicaTest, AnotherUsersProcessIsNotAnswered)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    RuntimeDir r { QString() };
    InstanciaUnica i(usuario);
    ASSERT_TRUE(i.adquire());
    ASSERT_TRUE(i.escutando());
    bool pedido = false;
    QObject::connect(&i, &InstanciaUnica::fechamentoPedido, [&] { pedido = true; });
    // Opened up as a careless set-up would: the peer check must still hold.
    ::chmod(QFile::encodeName(m_tmp.path()).constData(), 0755);
    ::chmod(QFile::encodeName(usuario).constData(), 0755);
    ::chmod(QFile::encodeName(i.nomeServidor()).constData(), 0777);

    const QByteArray caminho = QFile::encodeName(i.nomeServidor());
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // As "nobody": connect, ask to close, report what came back.
        ::close(canal[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a {};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, caminho.constData(), size_t(caminho.size()));
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            ::_exit(11);
        if (::write(s, "FECHAR\n", 7) != 7)
            ::_exit(12);
        char resposta[8] = {};
        const ssize_t n = ::read(s, resposta, sizeof resposta - 1);
        ::_exit(n > 0 ? 13 : 0);
    }
    ::close(canal[1]);
    int estado = 0;
    for (int k = 0; k < 500 && ::waitpid(filho, &estado, WNOHANG) == 0; ++k) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    ::close(canal[0]);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "10-12: could not try; 13: it was answered";
    QCoreApplication::processEvents();
    EXPECT_FALSE(pedido);

    // The user's own second copy still is.
    InstanciaUnica segunda(usuario);
    EXPECT_FALSE(segunda.adquire());
    bool pedido2 = false;
    QObject::connect(&i, &InstanciaUnica::fechamentoPedido, [&] { pedido2 = true; });
    // pedeFechamento blocks; the copy's events run on this thread meanwhile.
    std::atomic<bool> ok { false };
    std::unique_ptr<QThread> pede(QThread::create([&] { ok = segunda.pedeFechamento(3000); }));
    pede->start();
    while (!pede->isFinished()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(pedido2);
}

} // namespace

/*
 * Carries SIGTERM and SIGINT into the event loop: aoSinal writes a byte to g_pipe[0], the notifier
 * on g_pipe[1] wakes, and terminoPedido is emitted outside the handler.
 */
#include "platform/os/PedidoTermino.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = { -1, -1 };
struct sigaction g_anteriores[2];
constexpr int kSinais[2] = { SIGTERM, SIGINT };

extern "C" void aoSinal(int)
{
    const char c = 1;
    // Only async-signal-safe calls here; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &c, 1);
}

} // namespace

PedidoTermino::PedidoTermino(QObject* parent)
    : QObject(parent)
{
    // A second object stops here without a notifier, and its destructor then leaves the first
    // one's handlers alone.
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    m_notificador = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notificador, &QSocketNotifier::activated, this, [this] {
        char buf[16];
        // Reading until empty merges signals: three before the loop runs can give one
        // terminoPedido.
        while (::read(g_pipe[1], buf, sizeof buf) > 0) { }
        emit terminoPedido();
    });
    struct sigaction sa = {};
    sa.sa_handler = aoSinal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i)
        ::sigaction(kSinais[i], &sa, &g_anteriores[i]);
}

PedidoTermino::~PedidoTermino()
{
    if (!m_notificador)
        return;
    // Handlers are restored first, so aoSinal cannot write to a closed descriptor.
    for (int i = 0; i < 2; ++i)
        ::sigaction(kSinais[i], &g_anteriores[i], nullptr);
    delete m_notificador;
    m_notificador = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

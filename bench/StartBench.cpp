// Start-up to the login window: Zorvik's own start (the shell's start-up
// sequence with the real screens, up to the login window on screen) side by
// side with the reference, a minimal Qt program of its own
// (bench_start_minimo, InicioMinimo.cpp) that opens the same database
// through the same driver, reads one row and shows a dialog with a label
// and a line edit. Each run is a new process (this program again in the
// child role, or the reference program), timed from its launch by one of
// two methods:
// - exposicao: to the line the child prints once its window is exposed (it
//   then ends at once);
// - titulo: to the moment a poll of the X server from this process finds a
//   mapped top-level window with the child's title (the child runs its
//   window's event loop as the program does, and closes when the parent
//   closes its input). Needs an X display; skipped on the offscreen
//   platform.
#include "admin/Operadores.h"
#include "admin/screens/Senha.h"
#include "core/Aguarde.h"
#include "core/ConfigBD.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/JanelaEspera.h"
#include "platform/data/Connection.h"
#include "shell/Aplicacao.h"
#include "shell/Inicializacao.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

QString g_self;

void copiaPasta(const QString& de, const QString& para)
{
    QDir().mkpath(para);
    const QDir d(de);
    for (const QString& f : d.entryList(QDir::Files))
        QFile::copy(d.filePath(f), QDir(para).filePath(f));
    for (const QString& s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copiaPasta(d.filePath(s), QDir(para).filePath(s));
}

// The installation a start needs: program folder, user folder with its
// ConfigBD.cfg, a database with its SUPERVISOR.
struct Instalacao {
    Instalacao()
    {
        programa = dir.filePath(QStringLiteral("programa"));
        usuario = dir.filePath(QStringLiteral("Documents/Velmorawork"));
        banco = dir.filePath(QStringLiteral("INICIO.FDB"));
        for (const char* p : { "Scripts", "esocial", "Padroes" })
            copiaPasta(zktest::sourceDir() + u'/' + QLatin1String(p), programa + u'/' + QLatin1String(p));
        QDir().mkpath(usuario);
        QFile::copy(zktest::templateDatabase(), banco);
        QFile(banco).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            zk::data::Connection c(QStringLiteral("bench_inicio"));
            zk::data::ConnectionParams p;
            p.database = banco;
            c.open(p);
            Operadores::Gravacao g;
            g.nome = QStringLiteral("SUPERVISOR");
            g.senha = g.redigitada = QStringLiteral("segredo1");
            g.codigoFuncionario = QStringLiteral("1");
            g.todos = true;
            g.idEmpresa = 1;
            Operadores::grava(c, g);
        }
        ConfigBD cfg;
        cfg.banco = banco;
        cfg.empresa = QStringLiteral("CLINICA");
        cfg.grava(usuario + QStringLiteral("/ConfigBD.cfg"));
    }
    QTemporaryDir dir;
    QString programa, usuario, banco;
};

Instalacao& instalacao()
{
    static Instalacao i;
    return i;
}

[[noreturn]] void pronto()
{
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// The child roles ------------------------------------------------------------

// Watched from outside, a child runs its window's event loop until the
// parent closes its input, then leaves the window and the database as on a
// normal close (a killed child could leave the engine's shared lock table
// held for the next one).
void terminaAoFecharEntrada(QCoreApplication& app)
{
    auto* entrada = new QSocketNotifier(0, QSocketNotifier::Read, &app);
    QObject::connect(entrada, &QSocketNotifier::activated, &app, [] { QCoreApplication::exit(1); });
}

// The window titles the poll looks for (Qt may add the application's
// display name after them).
const QByteArray kTituloLogin = "Acesso Ao Sistema";
const QByteArray kTituloReferencia = "Referência";

int filhoZorvik(int argc, char** argv, const QString& programa, const QString& usuario, bool exposicao)
{
    ZkApplication app(argc, argv);
    ZkApplication::setApplicationName(QStringLiteral("Zorvik"));
    ZkApplication::instalaTraducoesQt();
    Dialogos::instala(std::make_unique<Dialogos::ServicoQt>());
    Geral::instalaApresentadorEspera(Geral::criaJanelaEspera());
    if (!exposicao)
        terminaAoFecharEntrada(app);
    Inicializacao::Telas telas = Inicializacao::telasPadrao();
    // Watched from outside, the login runs as in the program.
    if (exposicao)
        telas.telaSenha = [](TDMBase& dm) {
            TfrmSenha frm(dm);
            frm.show();
            if (QTest::qWaitForWindowExposed(&frm))
                pronto();
            return Inicializacao::ResultadoLogin {};
        };
    Inicializacao::Caminhos c;
    c.pastaPrograma = programa;
    c.pastaUsuario = usuario;
    Inicializacao::Sequencia s(c, std::move(telas));
    s.prepara();
    std::fprintf(stderr, "parou em %s\n", qPrintable(s.parouEm()));
    return 1;
}

// The timed runs -------------------------------------------------------------

enum class Metodo { Exposicao, Titulo };

// Polls the X server for a mapped child of the root window whose title
// begins with the given one (without a window manager a program's windows
// are the root's own children).
class Observador {
public:
    Observador()
        : m_x(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_x))
            return;
        m_raiz = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const char nome[] = "_NET_WM_NAME";
        xcb_intern_atom_reply_t* r
            = xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, 0, sizeof nome - 1, nome), nullptr);
        if (r) {
            m_nomeNet = r->atom;
            std::free(r);
        }
    }
    ~Observador() { xcb_disconnect(m_x); }
    bool ok() const { return !xcb_connection_has_error(m_x) && m_nomeNet != XCB_ATOM_NONE; }

    bool achou(const QByteArray& titulo)
    {
        xcb_query_tree_reply_t* arvore = xcb_query_tree_reply(m_x, xcb_query_tree(m_x, m_raiz), nullptr);
        if (!arvore)
            return false;
        const xcb_window_t* filhas = xcb_query_tree_children(arvore);
        const int n = xcb_query_tree_children_length(arvore);
        // Every request first, then the replies: one round trip per poll.
        // Each time again: Qt may name a window after creating it.
        std::vector<xcb_get_window_attributes_cookie_t> atributos(n);
        std::vector<xcb_get_property_cookie_t> nomes(n);
        for (int i = 0; i < n; ++i) {
            atributos[i] = xcb_get_window_attributes(m_x, filhas[i]);
            nomes[i] = xcb_get_property(m_x, 0, filhas[i], m_nomeNet, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        }
        bool achou = false;
        for (int i = 0; i < n; ++i) {
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(m_x, atributos[i], nullptr);
            xcb_get_property_reply_t* p = xcb_get_property_reply(m_x, nomes[i], nullptr);
            if (a && p && a->map_state == XCB_MAP_STATE_VIEWABLE) {
                const QByteArray nome(
                    static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
                achou = achou || nome.startsWith(titulo);
            }
            std::free(a);
            std::free(p);
        }
        std::free(arvore);
        return achou;
    }

private:
    xcb_connection_t* m_x;
    xcb_window_t m_raiz = XCB_WINDOW_NONE;
    xcb_atom_t m_nomeNet = XCB_ATOM_NONE;
};

bool temX()
{
    return qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")).startsWith(u"xcb")
        && !qEnvironmentVariableIsEmpty("DISPLAY");
}

void inicia(benchmark::State& state, Metodo metodo, const QString& programa, QStringList args,
    const QByteArray& titulo, const std::function<void()>& antes = {})
{
    Observador* x = nullptr;
    if (metodo == Metodo::Titulo) {
        // One connection for the whole run.
        static const std::unique_ptr<Observador> observador = temX() ? std::make_unique<Observador>() : nullptr;
        x = observador.get();
        if (!x || !x->ok()) {
            state.SkipWithError("the title poll needs an X display");
            return;
        }
        args << QStringLiteral("--titulo");
    }
    for (auto _ : state) {
        if (antes)
            antes();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(programa, args);
        bool ok = p.waitForStarted();
        if (x) {
            while (ok && !x->achou(titulo) && t.elapsed() < 30000) {
                ok = p.state() == QProcess::Running;
                QThread::usleep(500);
            }
            ok = ok && t.elapsed() < 30000;
            state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
            p.closeWriteChannel();
            if (!p.waitForFinished(10000)) {
                p.kill();
                p.waitForFinished();
            }
            if (!ok) {
                state.SkipWithError("the child's window did not appear");
                break;
            }
            continue;
        }
        while (ok && !p.canReadLine())
            ok = p.waitForReadyRead(30000);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (!ok || !p.readLine().startsWith("pronto")) {
            state.SkipWithError("the child did not reach its window");
            break;
        }
        p.waitForFinished();
    }
}

void BM_InicioAteOLogin(benchmark::State& state, Metodo metodo)
{
    Instalacao& i = instalacao();
    // A child ended at its login window without closing (the exposure
    // method) leaves its single-instance lock file behind: without this the next start
    // would take over a dead copy's lock instead of starting as after a
    // normal close.
    inicia(state, metodo, g_self, { QStringLiteral("--zorvik"), i.programa, i.usuario }, kTituloLogin,
        [&i] { QFile::remove(i.usuario + QStringLiteral("/Zorvik.lock")); });
}
BENCHMARK_CAPTURE(BM_InicioAteOLogin, exposicao, Metodo::Exposicao)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK_CAPTURE(BM_InicioAteOLogin, titulo, Metodo::Titulo)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

void BM_ReferenciaQtMinimo(benchmark::State& state, Metodo metodo)
{
    // Beside this program in the build folder.
    const QString minimo = QFileInfo(g_self).dir().filePath(QStringLiteral("bench_start_minimo"));
    if (!QFileInfo(minimo).isExecutable()) {
        state.SkipWithError("bench_start_minimo not built");
        return;
    }
    inicia(state, metodo, minimo, { instalacao().banco }, kTituloReferencia);
}
BENCHMARK_CAPTURE(BM_ReferenciaQtMinimo, exposicao, Metodo::Exposicao)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK_CAPTURE(BM_ReferenciaQtMinimo, titulo, Metodo::Titulo)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

} // namespace

int main(int argc, char** argv)
{
    // The child roles; a last "--titulo" is the run watched from outside.
    const bool exposicao = argv[argc - 1] != std::string("--titulo");
    if (argc >= 4 && argv[1] == std::string("--zorvik"))
        return filhoZorvik(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), exposicao);
    // Without a display both children run on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    instalacao(); // built before the first timed run
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

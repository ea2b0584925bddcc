// Start-up to the login window: Zorvik's own start (the shell's start-up
// sequence with the real screens, up to the login window on screen) side by
// side with the reference, a minimal Qt program that opens the same
// database through the same driver and shows one dialog. Each run is a new
// process (this program again, in the child role), timed from its launch to
// the line it prints once its window is exposed.
#include "admin/Operadores.h"
#include "admin/screens/Senha.h"
#include "core/Aguarde.h"
#include "core/ConfigBD.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/DialogosQt.h"
#include "core/screens/JanelaEspera.h"
#include "shell/Aplicacao.h"
#include "shell/Inicializacao.h"
#include "shell/RegistroTelas.h"
#include "platform/data/Connection.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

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

int filhoZorvik(int argc, char** argv, const QString& programa, const QString& usuario)
{
    ZkApplication app(argc, argv);
    ZkApplication::setApplicationName(QStringLiteral("Zorvik"));
    ZkApplication::instalaTraducoesQt();
    Dialogos::instala(std::make_unique<Dialogos::ServicoQt>());
    Geral::instalaApresentadorEspera(Geral::criaJanelaEspera());
    Inicializacao::registraTelasDoSistema();
    Inicializacao::Telas telas = Inicializacao::telasPadrao();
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

int filhoReferencia(int argc, char** argv, const QString& banco)
{
    QApplication app(argc, argv);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"));
    db.setDatabaseName(banco);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open())
        return 1;
    QDialog d;
    d.setWindowTitle(QStringLiteral("Referência"));
    d.show();
    if (QTest::qWaitForWindowExposed(&d))
        pronto();
    return 1;
}

// The timed runs -------------------------------------------------------------

void inicia(benchmark::State& state, const QStringList& args, const std::function<void()>& antes = {})
{
    for (auto _ : state) {
        if (antes)
            antes();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(g_self, args);
        bool ok = p.waitForStarted();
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

void BM_InicioAteOLogin(benchmark::State& state)
{
    Instalacao& i = instalacao();
    // Each child is ended at its login window without closing, which leaves
    // its single-instance lock file behind: without this the next start
    // would take over a dead copy's lock instead of starting as after a
    // normal close.
    inicia(state, { QStringLiteral("--zorvik"), i.programa, i.usuario },
        [&i] { QFile::remove(i.usuario + QStringLiteral("/Zorvik.lock")); });
}
BENCHMARK(BM_InicioAteOLogin)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

void BM_ReferenciaQtMinimo(benchmark::State& state)
{
    inicia(state, { QStringLiteral("--referencia"), instalacao().banco });
}
BENCHMARK(BM_ReferenciaQtMinimo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && argv[1] == std::string("--zorvik"))
        return filhoZorvik(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc >= 3 && argv[1] == std::string("--referencia"))
        return filhoReferencia(argc, argv, QString::fromLocal8Bit(argv[2]));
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

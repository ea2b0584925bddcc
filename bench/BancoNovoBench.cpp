// A new database: every shipped update script applied to an empty file, as
// the first start and the test template do (BM_BancoNovo: the empty file
// created, the SCRIPTS table, then the update runner over the list), against
// `isql-fb` applying the same files to a new file of its own in one process,
// each file followed by a COMMIT (BM_ReferenciaIsql). Both report their
// processor time per run (`cpu_ms`: this process's and, for the reference,
// the isql child's), the embedded engine working inside whichever process
// runs the statements; the wall time is set by the disk on a loaded machine.
// The set-up checks that both files end with the same SCRIPTS rows.

#include "core/DMUpdate.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/FirebirdClient.h"
#include "support/TestDatabase.h"

#include "MainBench.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>

#include <sys/resource.h>

namespace {

double processador()
{
    rusage eu {}, filhos {};
    getrusage(RUSAGE_SELF, &eu);
    getrusage(RUSAGE_CHILDREN, &filhos);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(eu.ru_utime) + ms(eu.ru_stime) + ms(filhos.ru_utime) + ms(filhos.ru_stime);
}

QString pastaScripts()
{
    return zktest::sourceDir() + QStringLiteral("/Scripts");
}

// The product's way; false with the log printed when a script failed.
bool criaPeloPrograma(const QString& banco, const QString& pasta)
{
    try {
        zktest::createDatabaseFromScripts(banco, pasta);
        return true;
    } catch (const zk::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.fullText()));
        return false;
    }
}

// The reference's driver file: the database created with the SCRIPTS table,
// then each shipped file and a COMMIT.
QString roteiroIsql(const QString& banco)
{
    QString r = QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' DEFAULT CHARACTER SET WIN1252 COLLATION WIN_PTBR;\n"
                               "%2;\nCOMMIT;\n")
                    .arg(banco, TDMUpdate::ddlTabelaScripts());
    const QDir scripts(pastaScripts());
    for (const QString& f : scripts.entryList({ QStringLiteral("ZK99_*.SQL") }, QDir::Files, QDir::Name))
        r += QStringLiteral("INPUT '%1';\nCOMMIT;\n").arg(scripts.filePath(f));
    return r;
}

bool criaPeloIsql(const QString& isql, const QString& roteiro)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(isql,
        { QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), QStringLiteral("-b"), QStringLiteral("-i"),
            roteiro });
    p.waitForFinished(-1);
    const QByteArray saida = p.readAll();
    if (p.exitCode() != 0 || saida.contains("Statement failed")) {
        std::fprintf(stderr, "isql: %s\n", saida.left(2000).constData());
        return false;
    }
    return true;
}

QStringList scriptsGravados(const QString& banco)
{
    zk::data::Connection c(QStringLiteral("le-") + QUuid::createUuid().toString());
    zk::data::ConnectionParams p;
    p.database = banco;
    c.open(p);
    QSqlQuery q(c.db());
    q.exec(QStringLiteral("SELECT ARQUIVO FROM SCRIPTS ORDER BY ARQUIVO"));
    QStringList r;
    while (q.next())
        r << q.value(0).toString().trimmed().toUpper();
    c.close();
    return r;
}

struct Pasta {
    QTemporaryDir tmp;
    int n = 0;
    QString proximo(const char* nome) { return tmp.filePath(QStringLiteral("%1-%2.FDB").arg(QLatin1String(nome)).arg(++n)); }
};

Pasta& pasta()
{
    static Pasta p;
    return p;
}

QString isqlFb()
{
    return QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
}

// Both ways once, their SCRIPTS rows compared, before any is timed.
bool conferido(benchmark::State& state)
{
    static int resultado = -1;
    if (resultado < 0) {
        resultado = 0;
        const QString a = pasta().proximo("CONFERE-PROGRAMA"), b = pasta().proximo("CONFERE-ISQL");
        QFile roteiro(pasta().tmp.filePath(QStringLiteral("confere.sql")));
        if (isqlFb().isEmpty())
            std::fprintf(stderr, "isql-fb não encontrado\n");
        else if (criaPeloPrograma(a, pasta().tmp.path()) && roteiro.open(QIODevice::WriteOnly)
            && roteiro.write(roteiroIsql(b).toUtf8()) > 0 && (roteiro.close(), criaPeloIsql(isqlFb(), roteiro.fileName()))) {
            const QStringList x = scriptsGravados(a), y = scriptsGravados(b);
            if (x == y && !x.isEmpty())
                resultado = 1;
            else
                std::fprintf(stderr, "SCRIPTS difere: %lld contra %lld linhas\n", qlonglong(x.size()), qlonglong(y.size()));
        }
        QFile::remove(a);
        QFile::remove(b);
    }
    if (resultado != 1)
        state.SkipWithError("as duas criações não conferem");
    return resultado == 1;
}

// Times `cria` on a new file per iteration, its processor time beside; the
// file goes outside the timing.
void mede(benchmark::State& state, const char* nome, const std::function<bool(const QString&)>& cria)
{
    if (!conferido(state))
        return;
    double cpu = 0;
    for (auto _ : state) {
        const QString banco = pasta().proximo(nome);
        const double antes = processador();
        if (!cria(banco)) {
            state.SkipWithError("a criação falhou");
            return;
        }
        cpu += processador() - antes;
        state.PauseTiming();
        QFile::remove(banco);
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu / double(state.iterations()));
}

void BM_BancoNovo(benchmark::State& state)
{
    if (!conferido(state)) // before the count: the check creates a database too
        return;
    const quint64 preparos = zk::data::firebird::prepares();
    mede(state, "PROGRAMA", [](const QString& banco) { return criaPeloPrograma(banco, pasta().tmp.path()); });
    // Statements the update runner prepared per new database.
    if (state.iterations() > 0)
        state.counters["preparos"]
            = benchmark::Counter(double(zk::data::firebird::prepares() - preparos) / double(state.iterations()));
}
BENCHMARK(BM_BancoNovo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The driver file is written before the timing starts, the database's name in it.
void BM_ReferenciaIsql(benchmark::State& state)
{
    mede(state, "ISQL", [&state](const QString& banco) {
        state.PauseTiming();
        QFile roteiro(pasta().tmp.filePath(QStringLiteral("roteiro.sql")));
        const bool escrito = roteiro.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && roteiro.write(roteiroIsql(banco).toUtf8()) > 0;
        roteiro.close();
        state.ResumeTiming();
        return escrito && criaPeloIsql(isqlFb(), roteiro.fileName());
    });
}
BENCHMARK(BM_ReferenciaIsql)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

ZK_BENCH_MAIN

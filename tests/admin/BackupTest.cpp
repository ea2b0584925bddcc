// Backup through the server's service on the test's own database, restore
// into a new file, and the dated file name; a backup and a restore killed
// half-way (a desk process), and a backup file cut short.
#include "admin/BackupRegras.h"
#include "core/CriacaoBanco.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/Desks.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <csignal>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;

TEST(BackupRegras, FileNameFromDateAndTime)
{
    const QDateTime quando(QDate(2025, 5, 6), QTime(9, 5, 7));
    struct Caso {
        const char* campo;
        const char* nome;
    } casos[] = {
        {"D:\\Copias\\", "D:\\Copias\\ZK__DATA_06_05_2025__HORA_09_05_07.BKP"},
        {"/srv/copias/ZK__DATA_01_01_2024__HORA_10_00_00.BKP", "/srv/copias/ZK__DATA_06_05_2025__HORA_09_05_07.BKP"},
        {"/srv/copias/BK_ZK__DATA_01_01_2024__HORA_10_00_00.BKP",
         "/srv/copias/BK_ZK__DATA_06_05_2025__HORA_09_05_07.BKP"},
        {"copia", "ZK__DATA_06_05_2025__HORA_09_05_07.BKP"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BackupRegras::GeraNomeArqBackup(QString::fromUtf8(c.campo), quando), QString::fromUtf8(c.nome));
    EXPECT_EQ(BackupRegras::linhaLog(QStringLiteral("gbak: writing data")), QStringLiteral("writing data"));

    BackupRegras::Configuracao cfg{QStringLiteral("localhost"), QStringLiteral("/db.fdb"), QString()};
    EXPECT_FALSE(BackupRegras::podeExecutar(cfg, QStringLiteral("SYSDBA"), QStringLiteral("x")));
    cfg.arquivo = QStringLiteral("/tmp/");
    EXPECT_TRUE(BackupRegras::podeExecutar(cfg, QStringLiteral("SYSDBA"), QStringLiteral("x")));
    EXPECT_FALSE(BackupRegras::podeExecutar(cfg, QStringLiteral("SYSDBA"), QStringLiteral(" ")));
}

class BackupDb : public zktest::DbTest {};

TEST_F(BackupDb, BackupIntoNewFolderThenRestoreGivesTheSameRows)
{
    auto& c = db();
    zktest::makeClient(c, { { "ID_CLIENTE", 9001 }, { "RAZAO_SOCIAL", QStringLiteral("ACME ÇÃO") } });
    zktest::makeClient(c, { { "ID_CLIENTE", 9002 }, { "RAZAO_SOCIAL", "BETA" }, { "ATIVO", "N" } });
    const auto antes = Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, ATIVO FROM CLIENTE ORDER BY 1"));

    BackupRegras::Configuracao cfg = BackupRegras::carrega(c);
    EXPECT_EQ(cfg.servidor, QStringLiteral("localhost"));
    cfg.banco = dbPath();
    cfg.arquivo = tempDir() + QStringLiteral("/nova/pasta/");
    QStringList vistas;
    const QDateTime quando(QDate(2025, 5, 6), QTime(9, 5, 7));
    const auto r = BackupRegras::executa(c, cfg, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), true, quando,
                                         [&](const QString& l) { vistas << l; });
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.arquivo, tempDir() + QStringLiteral("/nova/pasta/ZK__DATA_06_05_2025__HORA_09_05_07.BKP"));
    EXPECT_GT(QFileInfo(r.arquivo).size(), 0);
    EXPECT_FALSE(r.log.isEmpty());
    EXPECT_EQ(vistas, r.log);
    // The last run is remembered.
    EXPECT_EQ(BackupRegras::carrega(c).arquivo, r.arquivo);

    const QString novo = tempDir() + QStringLiteral("/restaurado.fdb");
    QStringList log;
    BackupRegras::restaura(QString(), r.arquivo, novo, QStringLiteral("SYSDBA"), QString(), &log);
    zk::data::Connection outra(QStringLiteral("restaurado"));
    zk::data::ConnectionParams p;
    p.database = novo;
    outra.open(p);
    const auto depois = Sql::rows(outra, QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, ATIVO FROM CLIENTE ORDER BY 1"));
    ASSERT_EQ(depois.size(), antes.size());
    for (size_t i = 0; i < antes.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(depois[i].value(k), antes[i].value(k));
    outra.close();

    // Never over an existing database.
    EXPECT_THROW(BackupRegras::restaura(QString(), r.arquivo, novo, QStringLiteral("SYSDBA"), QString()), zk::Error);
}

TEST_F(BackupDb, ServiceFailureIsNotSuccess)
{
    auto& c = db();
    BackupRegras::Configuracao cfg = BackupRegras::carrega(c);
    cfg.banco = tempDir() + QStringLiteral("/nao-existe.fdb");
    cfg.arquivo = tempDir() + QStringLiteral("/");
    const auto r = BackupRegras::executa(c, cfg, QStringLiteral("SYSDBA"), QStringLiteral("x"), true,
                                         QDateTime::currentDateTime());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(r.arquivo) && QFileInfo(r.arquivo).size() > 0);
}

// A run whose file cannot take its dated name (an earlier backup has it)
// fails, says so and removes its partial file; the earlier backup stays.
TEST_F(BackupDb, ARunThatFailsRemovesItsPartialFileAndSaysSo)
{
    auto& c = db();
    BackupRegras::Configuracao cfg = BackupRegras::carrega(c);
    cfg.banco = dbPath();
    cfg.arquivo = tempDir() + QStringLiteral("/");
    const QDateTime quando(QDate(2025, 5, 6), QTime(9, 5, 7));
    const QString nome = BackupRegras::GeraNomeArqBackup(cfg.arquivo, quando);
    QFile anterior(nome);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("backup anterior");
    anterior.close();
    const auto r = BackupRegras::executa(c, cfg, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), true, quando);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("O arquivo parcial do backup foi apagado."))) << r.erro.toStdString();
    EXPECT_FALSE(QFileInfo::exists(BackupRegras::arquivoParcial(nome)));
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("backup anterior"));
}

namespace {

// Backs up the desk's database into the folder `args[0]` as the screen does,
// each line of the service on its own output line, then "fim ok" or
// "fim erro|<text>".
ZK_DESK(fazBackup)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    BackupRegras::Configuracao cfg = BackupRegras::carrega(c);
    cfg.banco = zktest::deskParams().database;
    cfg.arquivo = args.value(0);
    const auto r = BackupRegras::executa(c, cfg, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), true,
        QDateTime::currentDateTime(), [](const QString& l) { zktest::deskOutput(l); });
    zktest::deskOutput(r.ok ? QStringLiteral("fim ok") : QStringLiteral("fim erro|") + r.erro);
    return 0;
}

// Restores the backup `args[0]` into the new database `args[1]`, as fazBackup
// tells its lines and its end.
ZK_DESK(restauraBackup)
{
    try {
        BackupRegras::restaura(QString(), args.value(0), args.value(1), QStringLiteral("SYSDBA"), QString());
        zktest::deskOutput(QStringLiteral("fim ok"));
    } catch (const zk::Error& e) {
        zktest::deskOutput(QStringLiteral("fim erro|") + e.fullText());
    }
    return 0;
}

// Runs the desk and kills it (SIGKILL) at the first line holding `marco`;
// false when the desk ended first.
bool mataNoMeio(zktest::Desk& d, const QString& marco)
{
    for (;;) {
        const QString l = d.readLine();
        if (l.isEmpty() || l.startsWith(QStringLiteral("fim "))) {
            ADD_FAILURE() << "the desk ended first: " << l.toStdString();
            return false;
        }
        if (l.contains(marco)) {
            ::kill(pid_t(d.processId()), SIGKILL);
            d.finish();
            return true;
        }
    }
}

int clientes(const QString& banco)
{
    zk::data::Connection c(QStringLiteral("conta-") + QUuid::createUuid().toString());
    zk::data::ConnectionParams p;
    p.database = banco;
    c.open(p);
    return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt();
}

} // namespace

// A backup killed half-way leaves no file under a finished backup's name,
// only its partial file apart; the next run gives one whole dated file.
TEST_F(BackupDb, BackupKilledHalfWayLeavesNoFileUnderTheBackupsName)
{
    const QString pasta = tempDir() + QStringLiteral("/copias/");
    QDir().mkpath(pasta);
    db().close();
    zk::data::ConnectionParams p;
    p.database = dbPath();
    {
        zktest::Desk d(QStringLiteral("fazBackup"), p, { pasta });
        ASSERT_TRUE(d.started());
        ASSERT_TRUE(mataNoMeio(d, QStringLiteral("writing data for table"))) << d.errors().toStdString();
    }
    EXPECT_TRUE(QDir(pasta).entryList({ QStringLiteral("*.BKP") }, QDir::Files).isEmpty())
        << QDir(pasta).entryList(QDir::Files).join(u' ').toStdString();

    zktest::Desk d(QStringLiteral("fazBackup"), p, { pasta });
    ASSERT_TRUE(d.finish()) << d.errors().toStdString();
    EXPECT_EQ(d.lines().constLast(), QStringLiteral("fim ok"));
    const QStringList feitos = QDir(pasta).entryList({ QStringLiteral("ZK__*.BKP") }, QDir::Files);
    ASSERT_EQ(feitos.size(), 1);
    EXPECT_TRUE(QDir(pasta).entryList({ QStringLiteral("ZK__*.BKP.parcial") }, QDir::Files).size() <= 1);
}

// A backup file cut short is refused, saying so, and leaves no database; a
// restore killed half-way leaves nothing under the asked name, and the next
// restore to that name gives every row.
TEST_F(BackupDb, ACutBackupIsRefusedAndAKilledRestoreLeavesNoDatabase)
{
    auto& c = db();
    zktest::makeClient(c, { { "ID_CLIENTE", 9001 }, { "RAZAO_SOCIAL", "ACME" } });
    const int antes = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt();
    BackupRegras::Configuracao cfg = BackupRegras::carrega(c);
    cfg.banco = dbPath();
    cfg.arquivo = tempDir() + QStringLiteral("/");
    const auto r = BackupRegras::executa(
        c, cfg, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), true, QDateTime::currentDateTime());
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    QFile inteiro(r.arquivo);
    ASSERT_TRUE(inteiro.open(QIODevice::ReadOnly));
    const QByteArray bytes = inteiro.readAll();

    for (const double parte : { 0.1, 0.5, 0.9 }) {
        SCOPED_TRACE(parte);
        const QString cortado = tempDir() + QStringLiteral("/cortado.bkp");
        QFile f(cortado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.left(qsizetype(double(bytes.size()) * parte)));
        f.close();
        const QString novo = tempDir() + QStringLiteral("/do_cortado.fdb");
        try {
            BackupRegras::restaura(QString(), cortado, novo, QStringLiteral("SYSDBA"), QString());
            ADD_FAILURE() << "a cut backup was restored";
        } catch (const zk::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("não é um backup completo"))) << e.fullText().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(novo));
        EXPECT_FALSE(QFileInfo::exists(CriacaoBanco::arquivoTemporario(novo)));
    }

    const QString novo = tempDir() + QStringLiteral("/restaurado.fdb");
    zk::data::ConnectionParams p;
    p.database = novo;
    // The restore tells nothing while it runs: the kill comes a moment after
    // its file appeared, sooner when the restore had ended first.
    bool morto = false;
    for (const int espera : { 400, 150, 50, 10 }) {
        zktest::Desk d(QStringLiteral("restauraBackup"), p, { r.arquivo, novo });
        ASSERT_TRUE(d.started());
        QElapsedTimer relogio;
        relogio.start();
        while (!QFileInfo::exists(novo) && !QFileInfo::exists(CriacaoBanco::arquivoTemporario(novo))
            && relogio.elapsed() < 60000)
            QThread::msleep(2);
        QThread::msleep(espera);
        ::kill(pid_t(d.processId()), SIGKILL);
        d.finish();
        if (d.lines().contains(QStringLiteral("fim ok"))) {
            QFile::remove(novo);
            continue;
        }
        morto = true;
        break;
    }
    ASSERT_TRUE(morto) << "every restore ended before its kill";
    EXPECT_FALSE(QFileInfo::exists(novo));

    BackupRegras::restaura(QString(), r.arquivo, novo, QStringLiteral("SYSDBA"), QString());
    EXPECT_EQ(clientes(novo), antes);
    EXPECT_FALSE(QFileInfo::exists(CriacaoBanco::arquivoTemporario(novo)));
}

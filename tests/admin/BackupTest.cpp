// Backup through the server's service on the test's own database, restore
// into a new file, and the dated file name.
#include "admin/BackupRegras.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>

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

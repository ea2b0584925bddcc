// The update killed half-way (kill -9 while a script's commit builds its
// indexes) and started again: the next start must finish the update, not
// wait for ever. The first commit of the interrupted file after the restart
// fails on what the dead run left ("cannot create index ..."); the update
// runner then tries the file again, and that retry used to wait on the failed
// attempt's own transaction, which Qt's driver had lost but the engine kept
// with its locks (see platform/data/FirebirdClient.h). The start hung at
// "Atualizando o sistema...1 de N" at 0 % CPU.
//
// The kill lands in the commit because the third file's statements are quick
// while its commit builds two indexes over 300,000 rows.
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>

namespace {

void escreve(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

void scriptsDoTeste(const QString& pasta)
{
    QDir().mkpath(pasta);
    escreve(pasta + QStringLiteral("/ZK99_0001.SQL"),
        QStringLiteral("CREATE TABLE GRANDE (ID INTEGER NOT NULL, TXT VARCHAR(60), N INTEGER);\n"
                       "INSERT INTO SCRIPTS (ARQUIVO, DATA_HORA) VALUES ('ZK99_0001.SQL', CURRENT_TIMESTAMP);\n"));
    escreve(pasta + QStringLiteral("/ZK99_0002.SQL"),
        QStringLiteral("SET TERM ^ ;\n"
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
                       "  WHILE (I < 300000) DO BEGIN\n"
                       "    INSERT INTO GRANDE (ID, TXT, N) VALUES (:I, 'TEXTO ' || :I, MOD(:I, 97));\n"
                       "    I = I + 1;\n"
                       "  END\n"
                       "END^\n"
                       "SET TERM ; ^\n"
                       "INSERT INTO SCRIPTS (ARQUIVO, DATA_HORA) VALUES ('ZK99_0002.SQL', CURRENT_TIMESTAMP);\n"));
    escreve(pasta + QStringLiteral("/ZK99_0003.SQL"),
        QStringLiteral("ALTER TABLE GRANDE ADD CONSTRAINT PK_GRANDE PRIMARY KEY (ID);\n"
                       "CREATE INDEX IX_GRANDE_TXT ON GRANDE (TXT);\n"
                       "CREATE TABLE PEQUENA (ID INTEGER NOT NULL, CONSTRAINT PK_PEQUENA PRIMARY KEY (ID));\n"
                       "INSERT INTO SCRIPTS (ARQUIVO, DATA_HORA) VALUES ('ZK99_0003.SQL', CURRENT_TIMESTAMP);\n"));
}

QStringList argumentos(const QString& banco, const QString& pasta)
{
    return { banco, pasta, QStringLiteral("ZK99_0003.SQL") };
}

TEST(DMUpdateCrashTest, KilledWhileAScriptCommitsTheNextStartFinishesTheUpdate)
{
    QTemporaryDir tmp;
    const QString pasta = tmp.filePath(QStringLiteral("Scripts"));
    scriptsDoTeste(pasta);

    // The kill must come after the third file started and before its commit
    // ended; a later kill leaves nothing to test, so try sooner.
    bool interrompida = false;
    QString banco;
    for (int espera : { 200, 100, 40, 10 }) {
        banco = tmp.filePath(QStringLiteral("NOVO_%1.FDB").arg(espera));
        QProcess primeira;
        primeira.setProcessChannelMode(QProcess::SeparateChannels);
        primeira.start(QStringLiteral(ZK_UPDATE_CHILD), argumentos(banco, pasta));
        ASSERT_TRUE(primeira.waitForStarted());
        QByteArray saida;
        QElapsedTimer relogio;
        relogio.start();
        while (!saida.contains("3 de 3") && primeira.state() == QProcess::Running && relogio.elapsed() < 60000) {
            primeira.waitForReadyRead(20);
            saida += primeira.readAllStandardError();
        }
        ASSERT_TRUE(saida.contains("3 de 3")) << saida.toStdString();
        QThread::msleep(espera);
        primeira.kill(); // SIGKILL
        primeira.waitForFinished();

        QProcess segunda;
        segunda.start(QStringLiteral(ZK_UPDATE_CHILD), argumentos(banco, pasta));
        ASSERT_TRUE(segunda.waitForStarted());
        const bool terminou = segunda.waitForFinished(90000);
        const QByteArray log = segunda.readAllStandardError();
        if (!terminou) {
            segunda.kill();
            segunda.waitForFinished();
        }
        ASSERT_TRUE(terminou) << "the restarted update did not end:\n" << log.toStdString();
        if (log.contains("nada pendente"))
            continue; // the first run had finished
        interrompida = true;
        EXPECT_TRUE(log.contains("Atualizando o sistema...1 de 1")) << log.toStdString();
        EXPECT_EQ(segunda.exitCode(), 0) << log.toStdString();
        EXPECT_TRUE(log.contains("Atualização concluída com sucesso.")) << log.toStdString();
        break;
    }
    ASSERT_TRUE(interrompida) << "every kill came after the update had finished";

    zk::data::Connection c(QStringLiteral("verifica-") + QUuid::createUuid().toString());
    zk::data::ConnectionParams p;
    p.database = banco;
    c.open(p);
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(), 3);
    EXPECT_EQ(zk::data::Sql::value(c,
                  QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN "
                                 "('PK_GRANDE', 'IX_GRANDE_TXT', 'PK_PEQUENA')"))
                  .toInt(),
        3);
    EXPECT_EQ(zk::data::Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM GRANDE")).toInt(), 300000);
}

} // namespace

// Pending update scripts and the update run, on a copy of the delivered
// database whose SCRIPTS rows each test sets itself.
#include "core/DMUpdate.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QUuid>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Each test gets an empty SCRIPTS table and its own script folder. A test writes files with
// arquivo, marks files as applied with registra, asks pendentes for the list and hands that list
// to Atualiza_Sistema together with the same folder.
class DMUpdateTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Rows already in the table would raise the highest recorded number and hide the
        // low-numbered files that the tests write.
        exec(db(), QStringLiteral("DELETE FROM SCRIPTS"));
        // The trailing slash is needed because arquivo and the Erros.log check append the bare
        // file name to this path.
        pasta = tempDir() + QStringLiteral("/Scripts/");
        QDir().mkpath(pasta);
    }
    // Only the file name is filled in, so whatever Verifica_Scripts finds recorded through this
    // helper comes from the name and not from NR_SCRIPT or DATA_HORA.
    void registra(const QString& arquivo)
    {
        exec(db(), QStringLiteral("INSERT INTO SCRIPTS (ARQUIVO) VALUES (:A)"), {{QStringLiteral("A"), arquivo}});
    }
    // Writes corpo followed by the INSERT that records the file. The name is recorded in upper
    // case, so ZK99_0002.sql records itself as ZK99_0002.SQL. The call to arg binds to the literal
    // alone, so a percent mark in corpo is left untouched. The file is closed when f goes out of
    // scope, before any run reads it.
    void arquivo(const QString& nome, const QString& corpo = {})
    {
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString base = QFileInfo(nome).fileName().toUpper();
        f.write((corpo + QStringLiteral("\nINSERT INTO SCRIPTS (ARQUIVO, DATA_HORA) VALUES ('%1', CURRENT_TIMESTAMP);\n").arg(base))
                    .toUtf8());
    }
    QStringList pendentes(const QString& requerido, bool* devido = nullptr)
    {
        TDMUpdate upd(db());
        // The marker shows whether Verifica_Scripts touched the list: it is gone when scripts are
        // due and still there when the check ends early.
        QStringList lista = {QStringLiteral("antes")};
        const bool d = upd.Verifica_Scripts(requerido, pasta, &lista);
        if (devido)
            *devido = d;
        return lista;
    }
    QString pasta;
};

TEST_F(DMUpdateTest, PendingListTakesFilesAboveTheHighestRecordedUpToTheRequired)
{
    // Besides the plain names there is a lower-case extension, a number above the required one, a
    // number that is not numeric and a foreign prefix. The last three must stay out of the first
    // list.
    for (const char* n : {"ZK99_0001.SQL", "ZK99_0002.sql", "ZK99_0003.SQL", "ZK99_0010.SQL", "ZK99_0011.SQL",
                          "ZK99_00XX.SQL", "OUTRO_0004.SQL"})
        arquivo(QString::fromLatin1(n));
    // Each expected entry is the four-digit number followed by the file name in upper case, so
    // ZK99_0002.sql comes back as 0002ZK99_0002.SQL.
    bool devido = false;
    // Nothing recorded: every numbered file from 1 up to the required one.
    EXPECT_EQ(pendentes(QStringLiteral("ZK99_0010.SQL"), &devido),
              QStringList({QStringLiteral("0001ZK99_0001.SQL"), QStringLiteral("0002ZK99_0002.SQL"),
                           QStringLiteral("0003ZK99_0003.SQL"), QStringLiteral("0010ZK99_0010.SQL")}));
    EXPECT_TRUE(devido);

    // Highest recorded is 2; a recorded row whose number is not numeric is ignored.
    registra(QStringLiteral("ZK99_0002.SQL"));
    registra(QStringLiteral("ZK99_ABCD.SQL"));
    // The required name is matched without regard to case. With 2 as the highest record and 11
    // required, the range is 3 to 11; the numbers 4 to 9 have no file and are simply absent.
    EXPECT_EQ(pendentes(QStringLiteral("zk99_0011.sql")),
              QStringList({QStringLiteral("0003ZK99_0003.SQL"), QStringLiteral("0010ZK99_0010.SQL"),
                           QStringLiteral("0011ZK99_0011.SQL")}));

    // Highest recorded at or above the required: no check of the folder at all.
    registra(QStringLiteral("ZK99_0012.SQL"));
    // 12 is not below 11, so the result is false and the marker survives.
    EXPECT_EQ(pendentes(QStringLiteral("ZK99_0011.SQL"), &devido), QStringList({QStringLiteral("antes")}));
    EXPECT_FALSE(devido);
}

TEST_F(DMUpdateTest, RecordedFileInsideTheRangeIsListedThenSkipped)
{
    arquivo(QStringLiteral("ZK99_0001.SQL"), QStringLiteral("CREATE TABLE UM (ID INTEGER);"));
    arquivo(QStringLiteral("ZK99_0002.SQL"), QStringLiteral("CREATE TABLE DOIS (ID INTEGER);"));
    // The list is taken before 0002 is recorded, so it still names both files; the run itself has
    // to look at SCRIPTS again before it applies each one.
    const QStringList lista = pendentes(QStringLiteral("ZK99_0002.SQL"));
    ASSERT_EQ(lista.size(), 2);
    registra(QStringLiteral("ZK99_0002.SQL")); // recorded meanwhile, e.g. by another desk
    TDMUpdate upd(db());
    EXPECT_EQ(upd.Atualiza_Sistema(lista, pasta, tempDir(), {}), TDMUpdate::Resultado::Sucesso);
    // The skipped file leaves no table behind, yet the run still counts as a success.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'UM'")).toInt(), 1);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'DOIS'")).toInt(), 0);
}

// A long run (a new database) keeps one wait window up, naming the file
// being applied and moving its bar, and closes it once before the outcome.
TEST_F(DMUpdateTest, WaitWindowNamesEachFileAndStaysUpUntilTheEnd)
{
    arquivo(QStringLiteral("ZK99_0001.SQL"), QStringLiteral("CREATE TABLE UM (ID INTEGER);"));
    arquivo(QStringLiteral("ZK99_0002.SQL"), QStringLiteral("CREATE TABLE DOIS (ID INTEGER);"));
    // The three callbacks write to one list, so the comparison also fixes their order relative to
    // each other.
    QStringList vistos;
    TDMUpdate::Interface ui;
    // An empty text is the signal to close the window.
    ui.aguarde = [&](const QString& t) { vistos << (t.isEmpty() ? QStringLiteral("<fecha>") : t); };
    ui.progresso = [&](int p) { vistos << QString::number(p) + QLatin1Char('%'); };
    ui.boxAviso = [&](const QString& t, bool) { vistos << QStringLiteral("aviso: ") + t; };
    TDMUpdate upd(db());
    ASSERT_EQ(upd.Atualiza_Sistema(pendentes(QStringLiteral("ZK99_0002.SQL")), pasta, tempDir(), ui),
        TDMUpdate::Resultado::Sucesso);
    // The bar moves after a file is done: with two files, the first gives 50% and the second 100%.
    // The window closes before the final notice appears.
    EXPECT_EQ(vistos,
        QStringList({ QStringLiteral("Atualizando o sistema...1 de 2\nAplicando o script ZK99_0001.SQL"),
            QStringLiteral("50%"), QStringLiteral("Atualizando o sistema...2 de 2\nAplicando o script ZK99_0002.SQL"),
            QStringLiteral("100%"), QStringLiteral("<fecha>"),
            QStringLiteral("aviso: Atualização concluída com sucesso.") }));
}

TEST_F(DMUpdateTest, FailingFileStopsTheRunLeavesItUndoneAndWritesTheLog)
{
    arquivo(QStringLiteral("ZK99_0001.SQL"), QStringLiteral("CREATE TABLE PRIMEIRA (ID INTEGER);"));
    arquivo(QStringLiteral("ZK99_0002.SQL"), QStringLiteral("CREATE TABLE SEGUNDA (ID INTEGER);\nINSERT INTO NAO_EXISTE VALUES (1);"));
    arquivo(QStringLiteral("ZK99_0003.SQL"), QStringLiteral("CREATE TABLE TERCEIRA (ID INTEGER);"));
    QStringList avisos;
    TDMUpdate::Interface ui;
    ui.boxAviso = [&](const QString& t, bool erro) { avisos << (erro ? QStringLiteral("E:") : QStringLiteral("I:")) + t; };
    TDMUpdate upd(db());
    const auto r = upd.Atualiza_Sistema(pendentes(QStringLiteral("ZK99_0003.SQL")), pasta, tempDir(), ui);
    EXPECT_EQ(r, TDMUpdate::Resultado::Falha);
    auto existe = [&](const char* t) {
        return value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"),
                     {{QStringLiteral("T"), QString::fromLatin1(t)}})
                   .toInt()
               > 0;
    };
    EXPECT_TRUE(existe("PRIMEIRA"));
    EXPECT_FALSE(existe("SEGUNDA"));
    EXPECT_FALSE(existe("TERCEIRA")); // later files build on the failed one
    // The three attempts at the file lead to a single notice for the user.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("E:Houve erro na atualização!!")));
    // The log is written beside the scripts, while CONFIG.INI is looked for in the folder passed
    // as the third argument.
    QFile log(pasta + QStringLiteral("Erros.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Rodando o script: ZK99_0002.SQL")));
    EXPECT_EQ(texto.count(QStringLiteral("*** Erro na linha: 2 ***")), 3); // three attempts
    EXPECT_TRUE(QFile::exists(tempDir() + QStringLiteral("/CONFIG.INI")));
}

TEST_F(DMUpdateTest, ScriptThatDoesNotRecordItselfIsAFailure)
{
    // Written by hand because arquivo would add the INSERT. The CREATE TABLE itself is valid, so
    // the failure comes from the missing row in SCRIPTS.
    QFile f(pasta + QStringLiteral("ZK99_0001.SQL"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CREATE TABLE SEM_REGISTRO (ID INTEGER);\n");
    // Closing flushes the text to disk; f lives until the end of the test, so the run would
    // otherwise read the file while it is still open.
    f.close();
    TDMUpdate upd(db());
    EXPECT_EQ(upd.Atualiza_Sistema(pendentes(QStringLiteral("ZK99_0001.SQL")), pasta, tempDir(), {}),
              TDMUpdate::Resultado::Falha);
}

TEST_F(DMUpdateTest, OtherAttachmentsRefuseTheRunBeforeAnyChange)
{
    arquivo(QStringLiteral("ZK99_0001.SQL"), QStringLiteral("CREATE TABLE NAO_DEVE (ID INTEGER);"));
    // A second attachment to the same database file stands for another user. The UUID keeps the
    // connection name unique.
    zk::data::Connection outra(QStringLiteral("outra-") + QUuid::createUuid().toString());
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    QStringList titulos;
    TDMUpdate::Interface ui;
    ui.maisDeUm = [&](const QString& titulo, const QString& texto) { titulos << titulo + u'|' + texto; };
    TDMUpdate upd(db());
    EXPECT_EQ(upd.Atualiza_Sistema(pendentes(QStringLiteral("ZK99_0001.SQL")), pasta, tempDir(), ui),
              TDMUpdate::Resultado::Recusado);
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_TRUE(titulos[0].startsWith(QStringLiteral("ATUALIZAÇÃO DO SISTEMA|Algum outro usuário está com o VELMORAWORK aberto.")));
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'NAO_DEVE'")).toInt(), 0);

    // No file at all is refused too.
    outra.close();
    // The other attachment is closed first and the list emptied, so the single title counted below
    // belongs to the empty file list.
    titulos.clear();
    EXPECT_EQ(upd.Atualiza_Sistema({}, pasta, tempDir(), ui), TDMUpdate::Resultado::Recusado);
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_TRUE(titulos[0].contains(QStringLiteral("OS ARQUIVOS NECESSÁRIOS NÃO FORAM ENCONTRADOS")));
}

TEST_F(DMUpdateTest, RenumbersScriptsInTheOrderTheDatabaseReturnsThem)
{
    for (int n : {5, 9, 2}) {
        exec(db(), QStringLiteral("INSERT INTO SCRIPTS (ARQUIVO, NR_SCRIPT) VALUES (:A, :N)"),
             {{QStringLiteral("A"), QStringLiteral("ZK99_%1.SQL").arg(n, 4, 10, QLatin1Char('0'))}, {QStringLiteral("N"), n}});
    }
    // The order is read before renumbering with a SELECT that has no ORDER BY; each row must then
    // receive its position in that order, starting at 0, whatever 5, 9 or 2 it held.
    QStringList ordem;
    for (const QSqlRecord& r : zk::data::Sql::rows(db(), QStringLiteral("SELECT ARQUIVO FROM SCRIPTS")))
        ordem << r.value(0).toString();
    TDMUpdate(db()).renumeraScripts();
    for (int i = 0; i < ordem.size(); ++i)
        EXPECT_EQ(value(db(), QStringLiteral("SELECT NR_SCRIPT FROM SCRIPTS WHERE ARQUIVO = :A"), {{QStringLiteral("A"), ordem[i]}})
                      .toInt(),
                  i);
}

// Each UPDATE of SCRIPTS counted by a generator, which no rollback undoes;
// the row ZK99_0666.SQL refuses the numbers below 5.
class DMUpdateRenumeraTest : public DMUpdateTest {
protected:
    void SetUp() override
    {
        DMUpdateTest::SetUp();
        // The sequence and the exception are committed before the trigger that names them is
        // created.
        zk::data::Transaction t(db());
        exec(db(), QStringLiteral("CREATE SEQUENCE G_TESTE_RENUMERA"));
        exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_RENUMERA 'numero recusado'"));
        t.commit();
        zk::data::Transaction t2(db());
        // The count goes up before the check, so a refused UPDATE is counted too. A null NR_SCRIPT
        // passes, because comparing null with 5 is not true.
        exec(db(),
            QStringLiteral(
                "CREATE TRIGGER T_TESTE_RENUMERA FOR SCRIPTS BEFORE UPDATE AS "
                "DECLARE N BIGINT; BEGIN N = GEN_ID(G_TESTE_RENUMERA, 1); "
                "IF (NEW.ARQUIVO = 'ZK99_0666.SQL' AND NEW.NR_SCRIPT < 5) THEN EXCEPTION E_TESTE_RENUMERA; END"));
        t2.commit();
    }
    // The files in the order the database returns them, numbered as given.
    QStringList comNumeros(const QList<int>& numeros, const QString& recusado = {})
    {
        // SCRIPTS must be empty on entry, since numeros is indexed by the position of each row
        // read back. A negative number stands for null, and recusado, when given, replaces the
        // second name.
        QStringList nomes;
        for (int i = 0; i < numeros.size(); ++i)
            nomes << (i == 1 && !recusado.isEmpty()
                    ? recusado
                    : QStringLiteral("ZK99_%1.SQL").arg(i + 1, 4, 10, QLatin1Char('0')));
        for (const QString& n : nomes)
            registra(n);
        QStringList ordem;
        for (const QSqlRecord& r : zk::data::Sql::rows(db(), QStringLiteral("SELECT ARQUIVO FROM SCRIPTS")))
            ordem << r.value(0).toString();
        for (int i = 0; i < ordem.size(); ++i)
            exec(db(), QStringLiteral("UPDATE SCRIPTS SET NR_SCRIPT = :N WHERE ARQUIVO = :A"),
                { { QStringLiteral("N"), numeros[i] < 0 ? QVariant() : QVariant(numeros[i]) },
                    { QStringLiteral("A"), ordem[i] } });
        return ordem;
    }
    qint64 atualizacoes()
    {
        // A step of 0 reads the generator without advancing it.
        return value(db(), QStringLiteral("SELECT GEN_ID(G_TESTE_RENUMERA, 0) FROM RDB$DATABASE")).toLongLong();
    }
    QList<int> numeros(const QStringList& ordem)
    {
        QList<int> n;
        // Null comes back as -1, the same convention that comNumeros takes.
        for (const QString& a : ordem)
            n << value(db(), QStringLiteral("SELECT COALESCE(NR_SCRIPT, -1) FROM SCRIPTS WHERE ARQUIVO = :A"),
                { { QStringLiteral("A"), a } })
                     .toInt();
        return n;
    }
};

TEST_F(DMUpdateRenumeraTest, WritesOnlyTheNumbersThatChanged)
{
    const struct {
        const char* nome;
        QList<int> antes;
        int escritas;
    } casos[] = {
        { "already numbered", { 0, 1, 2, 3 }, 0 },
        { "one out of place", { 0, 7, 2, 3 }, 1 },
        { "one without number", { 0, 1, -1, 3 }, 1 },
        { "none numbered", { -1, -1, -1, -1 }, 4 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp runs once for the whole test, so each case has to clear the rows of the one
        // before.
        exec(db(), QStringLiteral("DELETE FROM SCRIPTS"));
        const QStringList ordem = comNumeros(c.antes);
        // Read after comNumeros, whose own UPDATEs also fire the trigger. The generator is never
        // reset, so only the difference counts: { 0, 7, 2, 3 } needs one write, for the row at
        // position 1.
        const qint64 antes = atualizacoes();
        TDMUpdate(db()).renumeraScripts();
        EXPECT_EQ(atualizacoes() - antes, c.escritas);
        EXPECT_EQ(numeros(ordem), (QList<int> { 0, 1, 2, 3 }));
    }
}

TEST_F(DMUpdateRenumeraTest, ARowThatCannotBeWrittenFailsTheWholeRenumbering)
{
    // The refused row can hold 9 but not the low position it is due, so the renumbering throws.
    // Numbers already written for other rows must then return to their old values.
    const QStringList ordem = comNumeros({ 5, 9, 2, -1 }, QStringLiteral("ZK99_0666.SQL"));
    const QList<int> antes = numeros(ordem);
    EXPECT_THROW(TDMUpdate(db()).renumeraScripts(), zk::DbError);
    EXPECT_EQ(numeros(ordem), antes);
    EXPECT_FALSE(db().inTransaction());
}

TEST(DMUpdateNewDatabaseTest, BootstrapsTheScriptsTableOnAnEmptyDatabase)
{
    // Declared before the connection and so destroyed after it, which keeps the folder in place
    // while the database is open.
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("VAZIO.FDB"));
    zktest::createEmptyDatabase(path);
    zk::data::Connection c(QStringLiteral("vazio-") + QUuid::createUuid().toString());
    zk::data::ConnectionParams p;
    p.database = path;
    c.open(p);
    TDMUpdate upd(c);
    upd.garanteTabelaScripts();
    upd.garanteTabelaScripts(); // idempotent
    // The query would fail without the table, so a count of 0 shows that it exists and starts
    // empty.
    EXPECT_EQ(value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(), 0);
}

} // namespace

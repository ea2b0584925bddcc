// The delivered database: every table and column of the lists beside this
// test (tests/schema/expected/*.txt, "TABLE;COLUMN;TYPE;NULLABLE") exists with
// its type, and nothing else does; the scripts also run with Firebird's own
// isql on a new database.
#include "core/BuildInfo.h"
#include "core/DMUpdate.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"
#include "support/ToolCheck.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

using namespace zk::data;

namespace {

// Rebuilds, from one row of the system-table query below, the type text that the expected lists
// use, so both sides compare as plain strings. The row must carry the aliases FT, FST, FP, FS and
// CL; a null value reads as 0 through toInt().
QString tipo(const QSqlRecord& r)
{
    const int t = r.value(QStringLiteral("FT")).toInt();
    const int sub = r.value(QStringLiteral("FST")).toInt();
    const int prec = r.value(QStringLiteral("FP")).toInt();
    // Firebird keeps the scale as a negative number. A stored -2 becomes 2, so type 16 with
    // subtype 1 and precision 15 comes out as NUMERIC(15,2).
    const int scale = -r.value(QStringLiteral("FS")).toInt();
    const int chars = r.value(QStringLiteral("CL")).toInt();
    // Exact numerics share their storage types with the integers and differ by subtype, so this
    // must run before the switch, which would call them SMALLINT, INTEGER or BIGINT. Subtypes 1
    // and 2 give the same text, so a list has to write NUMERIC for both.
    if ((t == 7 || t == 8 || t == 16) && (sub == 1 || sub == 2))
        return QStringLiteral("NUMERIC(%1,%2)").arg(prec).arg(scale);
    switch (t) {
    case 7:
        return QStringLiteral("SMALLINT");
    case 8:
        return QStringLiteral("INTEGER");
    case 16:
        return QStringLiteral("BIGINT");
    case 10:
        return QStringLiteral("FLOAT");
    case 27:
        return QStringLiteral("DOUBLE PRECISION");
    case 12:
        return QStringLiteral("DATE");
    case 13:
        return QStringLiteral("TIME");
    case 35:
        return QStringLiteral("TIMESTAMP");
    case 14:
        return QStringLiteral("CHAR(%1)").arg(chars);
    case 37:
        return QStringLiteral("VARCHAR(%1)").arg(chars);
    case 261:
        // Any subtype but 1 counts as binary, 0 included.
        return sub == 1 ? QStringLiteral("BLOB SUB_TYPE TEXT") : QStringLiteral("BLOB SUB_TYPE BINARY");
    default:
        // An unmapped code gives a text such as TYPE99, so the column is reported with its code
        // instead of passing for a known type.
        return QStringLiteral("TYPE%1").arg(t);
    }
}

class SchemaTest : public zktest::DbTest {};

// Builds two maps in one format, one from the lists and one from the system tables, and compares
// them in both directions. The differences are collected first, so one run reports all of them.
TEST_F(SchemaTest, EveryListedColumnExistsWithItsTypeAndNothingElse)
{
    QMap<QString, QString> esperado; // "TABLE.COLUMN" -> "TYPE;NULLABLE"
    const QDir dir(zktest::sourceDir() + QStringLiteral("/tests/schema/expected"));
    for (const QString& f : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextStream in(&file);
        while (!in.atEnd()) {
            QStringList p = in.readLine().trimmed().split(u';');
            for (QString& x : p)
                x = x.simplified();
            // Blank lines and lines with fewer than four fields are passed over; fields after the
            // fourth are ignored.
            if (p.size() < 4)
                continue;
            const QString chave = p[0] + u'.' + p[1];
            const QString valor = p[2] + u';' + p[3];
            // A column may stand in several lists as long as they agree. EXPECT lets the reading
            // go on after a conflict, and the later line then takes the place of the earlier one.
            EXPECT_TRUE(!esperado.contains(chave) || esperado[chave] == valor)
                << "listed twice with different types: " << chave.toStdString() << " in " << f.toStdString();
            esperado[chave] = valor;
        }
    }
    // A missing folder gives an empty entryList and no error, so this stops the test before it
    // would report the whole database as not listed.
    ASSERT_GT(esperado.size(), 1000);

    // The names in the system tables are padded with blanks, hence TRIM. NN takes the column's own
    // flag, then its domain's, then 0. The WHERE leaves out system tables and views.
    const auto recs = Sql::rows(
        db(), QStringLiteral(
                  "SELECT TRIM(RF.RDB$RELATION_NAME) AS TN, TRIM(RF.RDB$FIELD_NAME) AS CN, F.RDB$FIELD_TYPE AS FT, "
                  "F.RDB$FIELD_SUB_TYPE AS FST, F.RDB$FIELD_PRECISION AS FP, F.RDB$FIELD_SCALE AS FS, "
                  "F.RDB$CHARACTER_LENGTH AS CL, COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) AS NN "
                  "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                  "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                  "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL"));
    QMap<QString, QString> real;
    // "N" marks a column that refuses nulls, so a required INTEGER reads "INTEGER;N".
    for (const QSqlRecord& r : recs)
        real[r.value(QStringLiteral("TN")).toString() + u'.' + r.value(QStringLiteral("CN")).toString()] =
            tipo(r) + u';' + (r.value(QStringLiteral("NN")).toInt() ? QStringLiteral("N") : QStringLiteral("Y"));

    QStringList faltando, diferente, sobrando;
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
        // Absence is checked first because operator[] on this non-const map would insert an empty
        // entry for an unknown key.
        if (!real.contains(it.key()))
            faltando << it.key();
        else if (real[it.key()] != it.value())
            diferente << it.key() + QStringLiteral(" expected ") + it.value() + QStringLiteral(" got ") + real[it.key()];
    }
    for (auto it = real.cbegin(); it != real.cend(); ++it)
        if (!esperado.contains(it.key()))
            sobrando << it.key() + u' ' + it.value();
    EXPECT_TRUE(faltando.isEmpty()) << "missing: " << faltando.join(u' ').toStdString();
    EXPECT_TRUE(diferente.isEmpty()) << "different: " << diferente.join(u'\n').toStdString();
    EXPECT_TRUE(sobrando.isEmpty()) << "not listed: " << sobrando.join(u'\n').toStdString();
}

TEST_F(SchemaTest, NewDatabaseIsAdjustedAndHasNoOperator)
{
    // Read without a filter, so it relies on the table holding a single row, which the next check
    // confirms.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT AJUSTOU_SENHAS FROM PARAMETROS_GERAIS")).toInt(), 1);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PARAMETROS_GERAIS")).toInt(), 1);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM OPERADORES")).toInt(), 0);
    // Every shipped script recorded itself, the required one included.
    const int arquivos = QDir(zktest::sourceDir() + QStringLiteral("/Scripts"))
                             .entryList({QStringLiteral("ZK99_*.SQL")}, QDir::Files)
                             .size();
    // The expected count comes from the folder, so a new script needs no change here, while one
    // that fails to record itself, or does so twice, breaks the match.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(), arquivos);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE ARQUIVO = :A"),
                         {{QStringLiteral("A"), QStringLiteral(ZK_SCRIPT_VERSAO)}})
                  .toInt(),
              1);
}

TEST_F(SchemaTest, ReferenceRowsArePresent)
{
    // These are lower bounds: the tables may grow but not shrink below them.
    const QList<QPair<QString, int>> minimos = {
        {QStringLiteral("CIDADES"), 5571}, {QStringLiteral("CNAE"), 1332}, {QStringLiteral("CID10"), 14000},
        {QStringLiteral("BANCOS"), 500},
    };
    for (const auto& [tabela, n] : minimos)
        EXPECT_GE(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(), n) << tabela.toStdString();
    // Accents survive the trip from the UTF-8 scripts into WIN1252 columns.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CIDADES WHERE NOME LIKE :N"),
                         {{QStringLiteral("N"), QStringLiteral("SÃO PAULO")}})
                  .toInt(),
              1);
}

// Works without the database fixture: isql builds a separate database in a temporary folder, so
// the scripts are checked apart from the program's own updater.
TEST(SchemaIsqlTest, ScriptsRunCleanlyWithIsql)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("isql-fb"));
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    QTemporaryDir tmp;
    const QString banco = tmp.filePath(QStringLiteral("ISQL.FDB"));
    QFile boot(tmp.filePath(QStringLiteral("boot.sql")));
    ASSERT_TRUE(boot.open(QIODevice::WriteOnly));
    // The SCRIPTS table comes from the updater's own DDL and is committed before the first script,
    // since the scripts record themselves in it.
    boot.write(QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' DEFAULT CHARACTER SET WIN1252 COLLATION WIN_PTBR;\n%2;\nCOMMIT;\n")
                   .arg(banco, TDMUpdate::ddlTabelaScripts())
                   .toUtf8());
    // Closing flushes the text to disk before isql, another process, reads it.
    boot.close();
    // Runs isql once and returns its exit code and its output. Errors are merged into the output
    // so a failed check can print both; the wait is limited to ten minutes.
    auto roda = [&](const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(isql, args);
        p.waitForFinished(600000);
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAll()));
    };
    auto [rc, out] = roda({QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), QStringLiteral("-i"), boot.fileName()});
    ASSERT_EQ(rc, 0) << out.toStdString();
    const QDir scripts(zktest::sourceDir() + QStringLiteral("/Scripts"));
    // Sorted by name, because a script may build on what the ones before it created.
    const QStringList files = scripts.entryList({QStringLiteral("ZK99_*.SQL")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        // The switch -b makes isql stop at the first error and return a failing code.
        auto [code, texto] = roda({QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), QStringLiteral("-b"),
                                   banco, QStringLiteral("-i"), scripts.filePath(f)});
        ASSERT_EQ(code, 0) << f.toStdString() << ": " << texto.toStdString();
        ASSERT_FALSE(texto.contains(QStringLiteral("Statement failed"))) << f.toStdString() << ": " << texto.toStdString();
    }
    QFile count(tmp.filePath(QStringLiteral("count.sql")));
    ASSERT_TRUE(count.open(QIODevice::WriteOnly));
    // SET LIST prints the column name and its value on one line, so with 12 scripts the simplified
    // output ends in "N 12".
    count.write("SET LIST ON; SELECT COUNT(*) AS N FROM SCRIPTS;\n");
    count.close();
    auto [c2, saida] = roda({QStringLiteral("-q"), banco, QStringLiteral("-i"), count.fileName()});
    EXPECT_TRUE(saida.contains(QStringLiteral("N ") ) && saida.simplified().endsWith(QString::number(files.size())))
        << saida.toStdString();
}

} // namespace

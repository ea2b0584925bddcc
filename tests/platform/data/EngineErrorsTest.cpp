// The engine's errors as the user sees them: each provoked for real on an
// embedded database, with the Portuguese text and the column it names. Also
// the lock time-out (no write waits for ever for another desk's row) and a
// commit that fails (its transaction must not stay behind holding locks).
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/TextCheck.h"
#include "platform/data/Transaction.h"
#include "support/TempoDeEspera.h"
#include "support/TestDatabase.h"
#include "support/Vigia.h"

#include <QFile>
#include <QUuid>

#include <functional>
#include <memory>

using namespace zk::data;
using Kind = zk::DbError::Kind;

// Readable failures.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
namespace zk {
// GoogleTest finds PrintTo by argument-dependent lookup, so this overload has to stand in zk, the
// namespace that holds DbError::Kind. Elsewhere a failure would not use it.
static void PrintTo(DbError::Kind k, std::ostream* os)
{
    *os << "Kind " << int(k);
}
} // namespace zk

namespace {

// One character, but two QChars in a QString, as it lies beyond U+FFFF. Code that goes through the
// text QChar by QChar would split it into halves. WIN1252 has no code for it.
const QString kUmaHora = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, an emoji

// Two rows are enough to provoke the errors: ANA (1), and BRUNO (2) whose PAI points to her. As
// T_PESSOA refers to itself, one table gives both foreign key errors, a missing parent and a
// parent still in use. A second connection, opened on demand by outra(), plays the other desk, and
// erroDe() turns a thrown error into a value the tests can examine.
class EngineErrorsTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A short wait, so that tests blocked by the other desk end soon. The call names no
        // connection and its effect outlasts the fixture, hence the 30 set again in TearDown().
        firebird::setLockTimeout(2);
        Sql::exec(db(),
            QStringLiteral("CREATE TABLE T_PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60) NOT NULL, "
                           "PAI INTEGER REFERENCES T_PESSOA (ID), OBS BLOB SUB_TYPE TEXT)"));
        Sql::exec(db(), QStringLiteral("INSERT INTO T_PESSOA (ID, NOME) VALUES (1, 'ANA')"));
        // Comes after ANA: with PAI = 1 the foreign key needs her row to exist already.
        Sql::exec(db(), QStringLiteral("INSERT INTO T_PESSOA (ID, NOME, PAI) VALUES (2, 'BRUNO', 1)"));
    }
    void TearDown() override
    {
        // The second connection is closed before the base class takes down the database it is
        // attached to. If the test did not call outra(), the pointer is null and reset() does
        // nothing.
        m_outra.reset();
        firebird::setLockTimeout(30);
        DbTest::TearDown();
    }
    // Another desk on the same database.
    Connection& outra()
    {
        // Opened at the first call and then kept, so a transaction begun on outra() and the
        // statements that follow in the same test share one connection.
        if (!m_outra) {
            m_outra = std::make_unique<Connection>(QStringLiteral("outra-") + QUuid::createUuid().toString());
            ConnectionParams p;
            p.database = dbPath();
            m_outra->open(p);
        }
        return *m_outra;
    }
    // Returns a copy of the error, or nullopt if f ran through. Other exception types pass on to
    // GoogleTest. The copy is a plain DbError, so a derived type such as ConflictError is lost;
    // where the type matters, EXPECT_THROW is used instead.
    static std::optional<zk::DbError> erroDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const zk::DbError& e) {
            return e;
        }
        return std::nullopt;
    }
    std::unique_ptr<Connection> m_outra;
};

TEST_F(EngineErrorsTest, EachErrorAUserCanCauseHasItsTextAndNamesItsField)
{
    // campo is empty where the error names no column, as for a referred row or an update conflict.
    // mensagem is the whole text the user sees, compared in full.
    struct Caso {
        const char* nome;
        std::function<void()> provoca;
        Kind kind;
        QString campo;
        QString mensagem;
    };
    // One character more than NOME VARCHAR(60) takes.
    const QString nomeLongo(61, QLatin1Char('X'));
    // 1 + 150 two-byte characters: the driver cuts the UTF-8 at the
    // parameter's 240 bytes in the middle of a character.
    const QString nomeLongoAcentos = QLatin1Char('A') + QString(150, QChar(0xC9));
    // The cases run in this order on the same two rows. The failing statements change nothing, and
    // the one write that lasts is the other desk's in the last case, so no case disturbs the next.
    const std::vector<Caso> casos = {
        { "emoji num UPDATE",
            [&] {
                // The parameter is called N but the error must say NOME: the column has to be
                // found from the statement, not from the parameter's name. The INSERT below asks
                // the same with :X.
                Sql::exec(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = :N WHERE ID = 1"),
                    { { QStringLiteral("N"), QStringLiteral("ANA ") + kUmaHora } });
            },
            Kind::Transliteration, QStringLiteral("NOME"),
            QStringLiteral("O campo NOME contém caracteres que não podem ser gravados: ") + kUmaHora },
        { "nome chinês num INSERT",
            [&] {
                Sql::exec(db(), QStringLiteral("INSERT INTO T_PESSOA (ID, NOME) VALUES (:I, :X)"),
                    { { QStringLiteral("I"), 3 }, { QStringLiteral("X"), QStringLiteral("王小明") } });
            },
            Kind::Transliteration, QStringLiteral("NOME"),
            QStringLiteral("O campo NOME contém caracteres que não podem ser gravados: 王小明") },
        { "texto longo",
            [&] {
                Sql::exec(db(), QStringLiteral("INSERT INTO T_PESSOA (ID, NOME) VALUES (3, :NOME)"),
                    { { QStringLiteral("NOME"), nomeLongo } });
            },
            Kind::Truncation, QStringLiteral("NOME"), QStringLiteral("O campo NOME aceita no máximo 60 caracteres.") },
        { "texto longo com acentos",
            [&] {
                // Byte 1 is the A, bytes 2 to 239 hold 119 whole letters, and byte 240 is the
                // first half of the next one. The broken end must still be reported as text too
                // long, not as characters that cannot be stored.
                Sql::exec(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = :NOME WHERE ID = 2"),
                    { { QStringLiteral("NOME"), nomeLongoAcentos } });
            },
            Kind::Truncation, QStringLiteral("NOME"), QStringLiteral("O campo NOME aceita no máximo 60 caracteres.") },
        { "chave duplicada",
            [&] { Sql::exec(db(), QStringLiteral("INSERT INTO T_PESSOA (ID, NOME) VALUES (1, 'OUTRA ANA')")); },
            Kind::UniqueKey, QStringLiteral("ID"), QStringLiteral("Já existe um registro com estes dados.") },
        { "referência a um registro que não existe",
            [&] { Sql::exec(db(), QStringLiteral("INSERT INTO T_PESSOA (ID, NOME, PAI) VALUES (3, 'CAIO', 99)")); },
            Kind::ForeignKey, QStringLiteral("PAI"),
            QStringLiteral("O registro se refere a um cadastro que não existe mais.") },
        { "eliminação de um registro referido",
            [&] { Sql::exec(db(), QStringLiteral("DELETE FROM T_PESSOA WHERE ID = 1")); }, Kind::ForeignKey, QString(),
            QStringLiteral(
                "O registro não pode ser eliminado nem ter o código alterado: ele é usado em outros cadastros.") },
        { "campo obrigatório vazio", [&] { Sql::exec(db(), QStringLiteral("INSERT INTO T_PESSOA (ID) VALUES (3)")); },
            Kind::NotNull, QStringLiteral("NOME"), QStringLiteral("O campo NOME deve ser preenchido.") },
        { "conflito com outra estação",
            [&] {
                // A snapshot transaction may not update a row that someone else changed and
                // committed after it began. The order makes the conflict: read here, commit there,
                // then write here.
                Transaction t(db());
                Sql::value(db(), QStringLiteral("SELECT NOME FROM T_PESSOA WHERE ID = 2")); // the snapshot starts
                {
                    Transaction o(outra());
                    Sql::exec(outra(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'BRUNO B' WHERE ID = 2"));
                    // The commit matters: with the other change still pending, the write below
                    // would wait for the lock and end in a time-out instead of a conflict.
                    o.commit();
                }
                Sql::exec(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'BRUNO C' WHERE ID = 2"));
            },
            Kind::Conflict, QString(),
            QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto e = erroDe(c.provoca);
        // ASSERT and not EXPECT, since the lines below read through the optional.
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->kind(), c.kind) << e->fullText().toStdString();
        EXPECT_EQ(e->field(), c.campo);
        EXPECT_EQ(e->message(), c.mensagem);
        EXPECT_FALSE(e->detail().isEmpty()); // the engine's own words stay for the log
    }
    // Shows that no refused statement left a trace: ANA is as seeded, and BRUNO B comes from the
    // other desk, not from the refused 'BRUNO C'.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT LIST(NOME, '|') FROM T_PESSOA")).toString(),
        QStringLiteral("ANA|BRUNO B"));

    // A screen names the field by its label.
    const auto e = erroDe([&] {
        Sql::exec(
            db(), QStringLiteral("UPDATE T_PESSOA SET NOME = :N WHERE ID = 1"), { { QStringLiteral("N"), kUmaHora } });
    });
    ASSERT_TRUE(e.has_value());
    // The same text as message(), with the label "Nome" in the place of the column name NOME.
    EXPECT_EQ(e->messageFor(QStringLiteral("Nome")),
        QStringLiteral("O campo Nome contém caracteres que não podem ser gravados: ") + kUmaHora);

    // The engine's update conflict is the same error type as the optimistic check.
    EXPECT_THROW(
        {
            Transaction t(db());
            Sql::value(db(), QStringLiteral("SELECT NOME FROM T_PESSOA WHERE ID = 1"));
            Sql::exec(outra(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'ANA B' WHERE ID = 1"));
            Sql::exec(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'ANA C' WHERE ID = 1"));
        },
        zk::ConflictError);
}

TEST_F(EngineErrorsTest, AWriteGivesUpOnARowAnotherDeskHoldsWithinTheTimeOut)
{
    // Stays open, and keeps row 1 locked, through all the writes below; it ends at the rollback
    // after the loop.
    Transaction segura(outra());
    Sql::exec(outra(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'ANA (OUTRA)' WHERE ID = 1"));

    const QString texto
        = QStringLiteral("Os dados estão em uso por outra estação. Tente novamente em alguns instantes.");
    // Three ways to reach the locked row: a bare UPDATE, the check that locks before writing, and
    // a data set's post. All must end in the same error and the same text.
    const std::vector<std::pair<const char*, std::function<void()>>> escritas = {
        { "UPDATE", [&] { Sql::exec(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'ANA (EU)' WHERE ID = 1")); } },
        { "verificação antes de gravar (WITH LOCK)",
            [&] {
                // The expected NOME is still 'ANA', the last committed value, so the comparison
                // itself has nothing to object to; the lock is what stops this call.
                requireUnchanged(db(), QStringLiteral("T_PESSOA"), { { QStringLiteral("ID"), 1 } },
                    { { QStringLiteral("NOME"), QStringLiteral("ANA") } });
            } },
        { "DataSet::post",
            [&] {
                DataSet ds(db());
                ds.setSql(QStringLiteral("SELECT * FROM T_PESSOA WHERE ID = 1"));
                ds.setTable(QStringLiteral("T_PESSOA"), { QStringLiteral("ID") });
                // Opening succeeds although the row is locked: in Firebird a plain read does not
                // wait for a writer and gets the last committed version. The lock is met at
                // post().
                ds.open();
                ds.edit();
                ds.setValue(QStringLiteral("NOME"), QStringLiteral("ANA (EU)"));
                ds.post();
            } },
    };
    for (const auto& [nome, escreve] : escritas) {
        SCOPED_TRACE(nome);
        const auto e = erroDe([&] {
            // The other desk never lets go: a write without the limit would wait here for ever.
            const zktest::Vigia vigia(nome, 60);
            // Declared after vigia and so destroyed before it: the rollback that follows the error
            // is still under watch.
            Transaction t(db());
            escreve();
            t.commit();
        });
        ASSERT_TRUE(e.has_value());
        // LockTimeout and not Conflict, as the other desk has not committed: the row may yet stay
        // as it was, and trying again makes sense.
        EXPECT_EQ(e->kind(), Kind::LockTimeout) << e->fullText().toStdString();
        EXPECT_EQ(e->message(), texto);
    }
    segura.rollback();
    // Once the other desk lets go, the very statement refused above goes through, so the failures
    // came from the lock alone and left the connection fit for use.
    Sql::exec(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'ANA (EU)' WHERE ID = 1"));
}

// Qt's driver forgets a transaction whose commit failed; the transaction must
// end there and then, not stay behind holding the rows it wrote (the next
// write of the same connection would wait on it for ever).
TEST_F(EngineErrorsTest, AFailedCommitLeavesNoTransactionBehind)
{
    const auto e = erroDe([&] {
        Transaction t(db());
        // Makes both rows 'ANA'. The UPDATE is valid by itself, as no unique index exists yet; the
        // duplicate is found when the index is built. It also locks row 2, which the second half
        // of the test writes again.
        Sql::exec(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'ANA' WHERE ID = 2"));
        // Index creation runs at commit, and fails on the duplicate names.
        Sql::exec(db(), QStringLiteral("CREATE UNIQUE INDEX UX_T_PESSOA_NOME ON T_PESSOA (NOME)"));
        t.commit();
    });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->kind(), Kind::UniqueKey) << e->fullText().toStdString();

    {
        // No wait: a transaction left behind holding the row fails this write at once.
        const zktest::TempoDeEspera semEspera(0);
        // Begun after semEspera, so that the zero wait is already in force when this transaction
        // starts.
        Transaction t(db());
        // Row 2 is the one the failed transaction had written. One affected row means that its
        // lock is gone.
        EXPECT_EQ(Sql::execAffected(db(), QStringLiteral("UPDATE T_PESSOA SET NOME = 'BRUNO 2' WHERE ID = 2")), 1);
        // Counts the transactions of this connection as the engine itself sees them: 1 is t. A
        // forgotten one would make it 2, even if it held no row that this test touches.
        EXPECT_EQ(Sql::value(db(),
                      QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = "
                                     "CURRENT_CONNECTION"))
                      .toInt(),
            1);
        t.commit();
    }
    // The index must be gone along with the UPDATE: the failed commit was undone as a whole.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'UX_T_PESSOA_NOME'"))
            .toInt(),
        0);
}

TEST_F(EngineErrorsTest, DataSetNamesTheColumnBeforeTheEngineSeesTheText)
{
    DataSet ds(db());
    ds.setSql(QStringLiteral("SELECT * FROM T_PESSOA WHERE ID = 1"));
    ds.setTable(QStringLiteral("T_PESSOA"), { QStringLiteral("ID") });
    ds.open();
    // The last entry is the error's argument: for Transliteration the characters that do not fit,
    // for Truncation the column's limit. In "Observação 王" the accented letters fit, so only 王 is
    // named; 70 letters against VARCHAR(60) give "60". OBS shows that text BLOBs are checked too.
    const std::vector<std::tuple<QString, QVariant, Kind, QString>> casos = {
        { QStringLiteral("NOME"), QStringLiteral("ANA ") + kUmaHora, Kind::Transliteration, kUmaHora },
        { QStringLiteral("OBS"), QStringLiteral("Observação 王"), Kind::Transliteration, QStringLiteral("王") },
        { QStringLiteral("NOME"), QString(70, QLatin1Char('N')), Kind::Truncation, QStringLiteral("60") },
    };
    for (const auto& [coluna, valor, kind, argumento] : casos) {
        SCOPED_TRACE(coluna.toStdString());
        ds.edit();
        ds.setValue(coluna, valor);
        const auto e = erroDe([&] { ds.post(); });
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->kind(), kind);
        EXPECT_EQ(e->field(), coluna);
        EXPECT_EQ(e->argument(), argumento);
        EXPECT_TRUE(e->nativeCode().isEmpty()); // refused here: no engine error, no SQLCODE
        // A refused post keeps the edit open with what was typed, just as an error from the engine
        // does.
        EXPECT_EQ(ds.state(), DataSet::State::Edit);
        // Drops the refused value and leaves the Edit state, so the next case starts again from
        // the loaded row.
        ds.cancel();
    }
    // What WIN1252 holds goes in, its "€" and "œ" included.
    ds.edit();
    ds.setValue(QStringLiteral("NOME"), QStringLiteral("JOSÉ AÇÃO € œ"));
    ds.post();
    // Read back from the table, so the text has made the whole way to the column's character set
    // and back unchanged.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT NOME FROM T_PESSOA WHERE ID = 1")).toString(),
        QStringLiteral("JOSÉ AÇÃO € œ"));
}

TEST(TextCheckTest, CharactersWin1252CannotHold)
{
    // The result holds the characters that do not fit, in the order of the text and each once: the
    // emoji stands twice in the third text and once in the answer. Of "Łódź", ó and d fit and "Łź"
    // is left. An empty result means that the whole text can be stored.
    const std::vector<std::pair<QString, QString>> casos = {
        { QStringLiteral("José da Conceição, nº 12 – “ok” € œ Ÿ ™"), QString() },
        { QStringLiteral("王小明"), QStringLiteral("王小明") },
        { QStringLiteral("a") + kUmaHora + QStringLiteral("b") + kUmaHora, kUmaHora },
        { QStringLiteral("Łódź"), QStringLiteral("Łź") },
        { QString(), QString() },
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(unstorableCharacters(texto), esperado) << texto.toStdString();
}

TEST(FirebirdClientTest, TheDriverReachesTheClientLibraryThroughTheProgramsHooks)
{
    EXPECT_TRUE(firebird::hooksActive());
}

// A file that is there but damaged or cut short is reported as such, not as a
// connection problem; a file that is missing is not damage.
TEST(DamagedDatabaseTest, ATruncatedOrForeignFileIsReportedAsDamaged)
{
    QTemporaryDir tmp;
    const QString cortado = tmp.filePath(QStringLiteral("CORTADO.FDB"));
    // Works on a copy, so the template that is shared with other tests stays whole.
    ASSERT_TRUE(QFile::copy(zktest::templateDatabase(), cortado));
    QFile f(cortado);
    // Keeps the first third: the start of the file still identifies it as a database, and what
    // gives it away is that it is shorter than it should be.
    ASSERT_TRUE(f.resize(f.size() / 3));
    const QString lixo = tmp.filePath(QStringLiteral("LIXO.FDB"));
    {
        // The inner block closes the file, so all 64 KB are on disk before a connection tries to
        // open it.
        QFile g(lixo);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // No part of this resembles a database header, so the engine refuses it for another reason
        // than the shortened copy, yet the kind is the same.
        g.write(QByteArray(64 * 1024, 'x'));
    }
    // The two damaged files share Kind::Damaged though the engine words them differently; the
    // absent one must keep a kind of its own. causa is a piece of the engine's text, looked for in
    // detail().
    const std::vector<std::tuple<QString, Kind, QString>> casos = {
        { cortado, Kind::Damaged, QStringLiteral("File size is less than expected") },
        { lixo, Kind::Damaged, QStringLiteral("is not a valid database") },
        { tmp.filePath(QStringLiteral("NAO_EXISTE.FDB")), Kind::DatabaseMissing,
            QStringLiteral("No such file or directory") },
    };
    for (const auto& [arquivo, kind, causa] : casos) {
        SCOPED_TRACE(arquivo.toStdString());
        Connection c(QStringLiteral("danificado-") + QUuid::createUuid().toString());
        ConnectionParams p;
        p.database = arquivo;
        try {
            c.open(p);
            // Damage may show when the file is opened or at the first read, so both stand in the
            // try block and either may throw.
            Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS"));
            // Records the failure and goes on, so the remaining files are still tried; FAIL()
            // would end the test here.
            ADD_FAILURE() << "opened";
        } catch (const zk::DbError& e) {
            EXPECT_EQ(e.kind(), kind) << e.fullText().toStdString();
            EXPECT_TRUE(e.detail().contains(causa)) << e.detail().toStdString();
            // The user's text about damage is checked for the two damaged files alone. Only its
            // beginning is compared.
            if (kind == Kind::Damaged) {
                EXPECT_TRUE(e.message().startsWith(
                    QStringLiteral("O arquivo do banco de dados está danificado ou incompleto")));
            }
        }
    }
}

} // namespace

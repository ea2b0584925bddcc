// The ASO entries of unregistered persons over a real database: one row per
// name and exam date, empty birth dates, the accent-insensitive search and
// the failures that are reported.
#include "printing/AsoPreenchido.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/dbadmin/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using namespace AsoPreenchido;
using zk::dbadmin::ScriptRunner;

namespace {

// The row counts in these tests are absolute, so they rely on each test starting with an empty
// ASO_PREENCHIDO.
class AsoPreenchidoTest : public zktest::DbTest {
protected:
    int linhas() { return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM ASO_PREENCHIDO")).toInt(); }
    // Fills just the name and the exam date, the pair that identifies a row. The other fields keep
    // their defaults unless a test sets them.
    static Registro registro(const QString& nome, const QDate& data)
    {
        Registro r;
        r.empregado = nome;
        r.dataExame = data;
        return r;
    }
};

TEST_F(AsoPreenchidoTest, OneRowPerNameAndExamDate)
{
    auto& c = db();
    Registro r = registro(QStringLiteral("JOSÉ AVULSO"), QDate(2025, 3, 10));
    r.funcao = QStringLiteral("PEDREIRO");
    r.nascimento = QDate(1980, 5, 1);
    const int id = grava(c, r);
    // Same name and date with other contents: the second save must overwrite the first row and
    // return its id. Clearing the birth date shows that an emptied field is written too and does
    // not keep the old value.
    r.funcao = QStringLiteral("SERVENTE");
    r.nascimento = QDate();
    r.estadoCivil = 5;
    EXPECT_EQ(grava(c, r), id);
    EXPECT_EQ(linhas(), 1);
    auto l = lista(c);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l.front().funcao, QStringLiteral("SERVENTE"));
    EXPECT_FALSE(l.front().nascimento.isValid());
    EXPECT_EQ(l.front().estadoCivil, 5);
    // Read straight from the table because lista shows a day-0 date as empty as well; this proves
    // that NULL was stored.
    EXPECT_TRUE(Sql::value(c, QStringLiteral("SELECT DATA_NASCIMENTO FROM ASO_PREENCHIDO")).isNull());

    EXPECT_NE(grava(c, registro(QStringLiteral("JOSÉ AVULSO"), QDate(2025, 4, 1))), id);
    EXPECT_EQ(linhas(), 2);
    // The schema refuses a second row of the pair whoever writes it.
    EXPECT_THROW(Sql::exec(c,
                     QStringLiteral("INSERT INTO ASO_PREENCHIDO (ID_CODIGO, EMPREGADO, DATA_EXAME) VALUES (999, "
                                    "'JOSÉ AVULSO', '2025-03-10')")),
        zk::DbError);
    // An old day-0 birth date reads as empty.
    Sql::exec(c, QStringLiteral("UPDATE ASO_PREENCHIDO SET DATA_NASCIMENTO = '1899-12-30'"));
    for (const Registro& x : lista(c, Ordem::PorData))
        EXPECT_FALSE(x.nascimento.isValid());
}

TEST_F(AsoPreenchidoTest, SearchIgnoresCaseAndAccentsAnywhereInTheName)
{
    auto& c = db();
    // JOÃO stands once at the start and once at the end of a name, and one name contains a percent
    // sign, which is a wildcard in SQL LIKE.
    for (const char* nome : { "JOÃO DA SILVA", "MARIA JOÃO", "PEDRO 100% SOUZA", "ANA" })
        grava(c, registro(QString::fromUtf8(nome), QDate(2025, 1, 2)));
    QStringList achados;
    for (const Registro& x : lista(c, Ordem::PorNome, QStringLiteral("joao")))
        achados << x.empregado;
    EXPECT_EQ(achados, QStringList({ QStringLiteral("JOÃO DA SILVA"), QStringLiteral("MARIA JOÃO") }));
    EXPECT_EQ(lista(c, Ordem::PorNome, QStringLiteral("0%")).size(), 1);
    // This is the telling case: taken as a wildcard, "%" would match all four names, but as a
    // plain character it is found in "PEDRO 100% SOUZA" alone.
    EXPECT_EQ(lista(c, Ordem::PorNome, QStringLiteral("%")).size(), 1);
    EXPECT_EQ(lista(c).size(), 4);
}

TEST_F(AsoPreenchidoTest, RefusalsAndFailuresAreReported)
{
    auto& c = db();
    struct Caso {
        QString nome;
        QDate data;
        const char* texto;
    };
    // A name of blanks counts as missing. A null date and the day-0 date 30/12/1899 are refused
    // with the same text.
    for (const Caso& k : { Caso { QStringLiteral("  "), QDate(2025, 1, 1), "Favor entrar com o nome do empregado." },
             Caso { QStringLiteral("ANA"), QDate(), "Data do exame inválida ou inexistente." },
             Caso { QStringLiteral("ANA"), QDate(1899, 12, 30), "Data do exame inválida ou inexistente." } }) {
        try {
            grava(c, registro(k.nome, k.data));
            // Reached when grava accepts the entry. ADD_FAILURE records the failure without
            // throwing, so the loop goes on to the remaining cases.
            ADD_FAILURE() << k.texto;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(k.texto));
        }
    }
    // A name longer than the column fails the save: reported, nothing kept.
    try {
        grava(c, registro(QString(90, QLatin1Char('X')), QDate(2025, 1, 1)));
        ADD_FAILURE() << "the failed save was reported as success";
    } catch (const zk::Error& e) {
        // The caller gets the module's own message for a failed save, whatever the database
        // reported.
        EXPECT_EQ(e.message(), kErroGravacao);
    }
    EXPECT_EQ(linhas(), 0);

    const int id = grava(c, registro(QStringLiteral("ANA"), QDate(2025, 1, 1)));
    elimina(c, id);
    EXPECT_EQ(linhas(), 0);
    try {
        // The row is already gone, so the second delete removes nothing, and that has to be raised
        // as an error and not pass silently.
        elimina(c, id);
        ADD_FAILURE() << "deleting a row that is gone was reported as success";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), kErroEliminacao);
    }
}

TEST_F(AsoPreenchidoTest, UpdateScriptKeepsTheLatestRowOfEachPair)
{
    auto& c = db();
    // A database of before the unique key, with duplicates and a day-0 birth date.
    Sql::exec(c, QStringLiteral("DROP INDEX UQ_ASO_PREENCHIDO_EMP_DATA"));
    Sql::exec(c, QStringLiteral("DELETE FROM SCRIPTS WHERE ARQUIVO = 'ZK99_1985.SQL'"));
    // Rows 1 and 2 share name and date, row 3 differs in the date and row 4 in the name. So row 1
    // alone may disappear: the higher ID_CODIGO counts as the latest.
    for (const auto& [id, nome, data, funcao] :
        { std::tuple { 1, "ANA", "2025-01-01", "VELHA" }, std::tuple { 2, "ANA", "2025-01-01", "NOVA" },
            std::tuple { 3, "ANA", "2025-02-01", "OUTRA DATA" }, std::tuple { 4, "BIA", "2025-01-01", "UNICA" } })
        Sql::exec(c,
            QStringLiteral("INSERT INTO ASO_PREENCHIDO (ID_CODIGO, EMPREGADO, DATA_EXAME, FUNCAO, DATA_NASCIMENTO) "
                           "VALUES (:I, :N, :D, :F, '1899-12-30')"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromLatin1(nome) },
                { QStringLiteral("D"), QString::fromLatin1(data) },
                { QStringLiteral("F"), QString::fromLatin1(funcao) } });
    // The script is read from the source tree. If ZK_SOURCE_DIR is not set the path begins at
    // /Scripts, and the ASSERT below stops the test unless a file is there.
    QFile f(qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/Scripts/ZK99_1985.SQL"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto resultado = ScriptRunner::run(c, QString::fromUtf8(f.readAll()));
    ASSERT_TRUE(resultado.ok) << qPrintable(resultado.error);
    // Id and function are joined so that one comparison shows both which rows survived and that
    // their contents were not mixed.
    QStringList restantes;
    for (const auto& r :
        Sql::rows(c, QStringLiteral("SELECT ID_CODIGO, FUNCAO FROM ASO_PREENCHIDO ORDER BY ID_CODIGO")))
        restantes << r.value(0).toString() + QLatin1Char(' ') + r.value(1).toString();
    EXPECT_EQ(restantes, QStringList({ "2 NOVA", "3 OUTRA DATA", "4 UNICA" }));
    EXPECT_EQ(
        Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM ASO_PREENCHIDO WHERE DATA_NASCIMENTO IS NOT NULL")).toInt(),
        0);
}

// The row the four-copy ASO prints: the marital status in words, the
// accredited partner's address by its name, the company from "Avulso" when
// typed, and the next periodic date only when asked for.
TEST_F(AsoPreenchidoTest, PrintedRowOfThePerson)
{
    auto& c = db();
    // The partner is an ordinary CLIENTE row, found because its RAZAO_SOCIAL equals the
    // credenciado text set below.
    Sql::exec(c,
        QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ENDERECO, BAIRRO, TELEFONE, ESTADO, "
                       "ATIVO) VALUES (9901, 'LAB PARCEIRO', 'RUA C', 'CENTRO', '3333', 'SP', 'S')"));
    Registro r = registro(QStringLiteral("JOSÉ AVULSO"), QDate(2025, 3, 10));
    // Code 5 means UNIÃO ESTÁVEL here. The text-mode ASO has its own numbering, where 5 is
    // DIVORCIADA and 6 is UNIÃO ESTÁVEL for a man, so the codes cannot be exchanged between the
    // two.
    r.estadoCivil = 5;
    Impressao i;
    i.credenciado = QStringLiteral("LAB PARCEIRO");
    i.nomeCliente = QStringLiteral("CLIENTE DA TELA");
    i.tipoExame = QStringLiteral("ADMISSIONAL");
    QVariantMap m = linhaImpressao(c, r, i);
    EXPECT_EQ(m.value("EstadoCivil").toString(), QStringLiteral("UNIÃO ESTÁVEL"));
    EXPECT_EQ(m.value("CredenciadoEndereco").toString(), QStringLiteral("RUA C - CENTRO"));
    EXPECT_EQ(m.value("CredenciadoFone").toString(), QStringLiteral("3333"));
    EXPECT_EQ(m.value("CredenciadoEstado").toString(), QStringLiteral("SP"));
    EXPECT_EQ(m.value("NomeCli").toString(), QStringLiteral("CLIENTE DA TELA"));
    // Values that do not apply are left out of the map altogether, so contains is tested and not
    // an empty value.
    EXPECT_FALSE(m.contains("DataProxPeriodico"));
    EXPECT_FALSE(m.contains("DataNascimento"));
    // The row may lack some of the declared fields, but it must not bring one that camposImpressao
    // does not list.
    for (const QString& k : m.keys())
        EXPECT_TRUE(camposImpressao().contains(k)) << k.toStdString();
    // The typed company takes precedence over nomeCliente and loses its surrounding blanks.
    i.avulso = QStringLiteral(" PARTICULAR ");
    i.proxPeriodico = true;
    m = linhaImpressao(c, r, i);
    EXPECT_EQ(m.value("NomeCli").toString(), QStringLiteral("PARTICULAR"));
    EXPECT_EQ(m.value("DataProxPeriodico").toDate(), QDate(2026, 3, 10));
}

} // namespace

// The shared builders and the installation settings guard.
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/TestDatabase.h"

#include "core/Instalacao.h"
#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using zk::data::Sql::value;

namespace {

// Reads back what the builders wrote: val runs a query whose single parameter must be named :I,
// normally the key a builder returned.
class Construtores : public zktest::DbTest {
protected:
    QVariant val(const QString& sql, int id) { return value(db(), sql, { { QStringLiteral("I"), id } }); }
};

// Each builder gives a row the program can load: keys from the generators,
// the defaults, the overrides column by column, and the record tied to the
// employee's client.
TEST_F(Construtores, DefaultsOverridesAndKeys)
{
    // The first client uses defaults alone and the second overrides them, so the checks below can
    // tell the two sources apart.
    const int a = zktest::makeClient(db());
    const int b
        = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ACME" }, { "ATIVO", "N" }, { "CNPJ_CPF", "11222333000181" } });
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(val(QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :I"), a).toString(),
        QStringLiteral("CLIENTE DE TESTE"));
    // Checks three overrides at once: "N", "ACME" and "11222333000181" joined. In SQL a null
    // operand makes the whole concatenation null, so an override that was not written fails here
    // too.
    EXPECT_EQ(
        val(QStringLiteral("SELECT TRIM(ATIVO) || RAZAO_SOCIAL || CNPJ_CPF FROM CLIENTE WHERE ID_CLIENTE = :I"), b)
            .toString(),
        QStringLiteral("NACME11222333000181"));
    EXPECT_EQ(zktest::makeClient(db(), { { "ID_CLIENTE", 801 } }), 801);
    // A null override leaves the column null.
    const int semNome = zktest::makeClient(db(), { { "RAZAO_SOCIAL", QVariant() } });
    // If insere dropped null overrides, the default "CLIENTE DE TESTE" would come back instead.
    EXPECT_TRUE(val(QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :I"), semNome).isNull());

    const int setor = zktest::makeSector(db(), a);
    const int funcao = zktest::makeFunction(db(), a, { { "DESCRICAO", "AUXILIAR" } });
    EXPECT_EQ(val(QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE_SETOR WHERE CODIGO = :I"), setor).toInt(), a);
    EXPECT_EQ(val(QStringLiteral("SELECT DESCRICAO FROM CLIENTE_FUNCAO WHERE CODIGO = :I"), funcao).toString(),
        QStringLiteral("AUXILIAR"));

    const int emp = zktest::makeEmployee(db(), a, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
    EXPECT_EQ(val(QStringLiteral("SELECT NOME FROM EMPREGADO WHERE CODIGO = :I"), emp).toString(),
        QStringLiteral("EMPREGADO DE TESTE"));
    EXPECT_TRUE(val(QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE CODIGO = :I"), emp).isNull());
    EXPECT_EQ(val(QStringLiteral("SELECT CODIGO_SETOR FROM EMPREGADO WHERE CODIGO = :I"), emp).toInt(), setor);

    const int ficha = zktest::makeRecord(db(), emp, { { "TIPO_EXAME", "P" } });
    // Client a was never passed to makeRecord; it can only have come from the employee's row.
    EXPECT_EQ(val(QStringLiteral("SELECT ID_CLIENTE FROM FICHA_MEDICA WHERE ID_FICHA = :I"), ficha).toInt(), a);
    EXPECT_EQ(val(QStringLiteral("SELECT TRIM(TIPO_EXAME) FROM FICHA_MEDICA WHERE ID_FICHA = :I"), ficha).toString(),
        QStringLiteral("P"));
}

// A misspelt column or a missing employee is the test's fault: it throws and
// writes nothing.
TEST_F(Construtores, UnknownColumnOrEmployeeThrows)
{
    // Compared with a count taken beforehand, because the table need not be empty when the test
    // starts.
    const int antes = value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt();
    EXPECT_THROW(zktest::makeClient(db(), { { "RAZAO_SOCAIL", "X" } }), zk::Error);
    // Pasted into the statement, this name would close the column list and supply its own values;
    // the column check refuses it before any SQL is built from it.
    EXPECT_THROW(zktest::makeClient(db(), { { "ATIVO) VALUES ('S'); --", "X" } }), zk::Error);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt(), antes);
    // Depends on no employee having this code: the client lookup finds nothing and no ID_CLIENTE
    // override stands in for it.
    EXPECT_THROW(zktest::makeRecord(db(), 987654), zk::Error);
}

// The file in use before the test, with one key of its own.
class InstalacaoGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        arquivo = dir.filePath(QStringLiteral("anterior.ini"));
        // The temporary QSettings is destroyed at the end of this statement, which writes the file
        // out before usaArquivo selects it.
        QSettings(arquivo, QSettings::IniFormat).setValue(QStringLiteral("VarianteSenhaBanco"), 1);
        Instalacao::usaArquivo(arquivo);
    }
    // Returns to the default file while dir still exists; the temporary folder is removed only
    // when the fixture is destroyed, after this.
    void TearDown() override { Instalacao::usaArquivo({}); }
    QTemporaryDir dir;
    QString arquivo;
};

// A free function returning void, because ASSERT_EQ leaves by a plain return and
// EXPECT_FATAL_FAILURE cannot use the test's local variables or this. The value was just set to 2,
// so the comparison with 0 fails, and the return destroys the guard on the way out.
void falhaComAGuarda()
{
    zktest::InstalacaoGuard inst;
    inst.define(QStringLiteral("VarianteSenhaBanco"), 2);
    ASSERT_EQ(Instalacao::VarianteSenhaBanco(), 0) << "falha de propósito";
}

TEST_F(InstalacaoGuardTest, StartsAtTheDefaultsAndRestoresThePreviousFile)
{
    {
        zktest::InstalacaoGuard inst;
        EXPECT_EQ(Instalacao::VarianteSenhaBanco(), 0); // the previous file's key is not seen
        inst.define(QStringLiteral("VarianteSenhaBanco"), 2);
        EXPECT_EQ(Instalacao::VarianteSenhaBanco(), 2);
        inst.define(QStringLiteral("VarianteOperadoresPadrao"), QStringLiteral("S"));
        EXPECT_TRUE(Variantes::instalacao().ativa(V::OperadoresPadrao));
        // Removing the key brings back the default 0, not the 1 held in the previous file.
        inst.remove(QStringLiteral("VarianteSenhaBanco"));
        EXPECT_EQ(Instalacao::VarianteSenhaBanco(), 0);
        {
            // A nested guard also starts from the defaults rather than from the outer guard's
            // keys.
            zktest::InstalacaoGuard dentro;
            EXPECT_FALSE(Variantes::instalacao().ativa(V::OperadoresPadrao));
        }
        // The inner guard gives back the outer guard's file with its keys, not the default file.
        EXPECT_TRUE(Variantes::instalacao().ativa(V::OperadoresPadrao));
    }
    EXPECT_EQ(Instalacao::arquivo(), arquivo);
    // The value is checked as well as the path: 1 shows that the settings are read from the
    // previous file again, not left over from the guard's.
    EXPECT_EQ(Instalacao::VarianteSenhaBanco(), 1);
    EXPECT_FALSE(Variantes::instalacao().ativa(V::OperadoresPadrao));
}

// A list typed into the file by hand ("12,40") reads as its text: the INI
// reader would otherwise hand back a list, which reads as empty.
TEST_F(InstalacaoGuardTest, AListTypedWithCommasReadsWhole)
{
    // Written as raw text because QSettings would put quotes around a value with commas, and the
    // unquoted form is the case under test.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[General]\nClientesExameBetaHCG=12,40\nVariantesInstalacao=Variante14:12/40, Variante23\n");
    f.close();
    // SetUp had already selected this file, so its new content has to be read again.
    Instalacao::recarrega();
    EXPECT_EQ(Instalacao::valor(QStringLiteral("ClientesExameBetaHCG"), QString()), QStringLiteral("12,40"));
    // The blank typed after the comma is not kept: "Variante14:12/40, Variante23" reads as
    // "Variante14:12/40,Variante23".
    EXPECT_EQ(Instalacao::valor(QStringLiteral("VariantesInstalacao"), QString()),
        QStringLiteral("Variante14:12/40,Variante23"));
}

TEST_F(InstalacaoGuardTest, RestoresAfterAFailedAssertion)
{
    // Swallows the deliberate failure and passes only if a fatal one occurs whose message contains
    // this text.
    EXPECT_FATAL_FAILURE(falhaComAGuarda(), "falha de propósito");
    EXPECT_EQ(Instalacao::arquivo(), arquivo);
    EXPECT_EQ(Instalacao::VarianteSenhaBanco(), 1);
}

TEST(InstalacaoGuardPadrao, GoesBackToTheDefaultFile)
{
    // Selects the default file first, whatever an earlier test left in use, so padrao is the
    // default's own path.
    Instalacao::usaArquivo({});
    const QString padrao = Instalacao::arquivo();
    {
        zktest::InstalacaoGuard inst;
        EXPECT_NE(Instalacao::arquivo(), padrao);
    }
    EXPECT_EQ(Instalacao::arquivo(), padrao);
}

} // namespace

// Domain routines without database (body-mass index, JSON fields, exam-type
// codes, Base64 files) and the routine library's system-service wrappers.
#include "core/BuildInfo.h"
#include "core/Geral.h"
#include "core/Geral2.h"
#include "core/uGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The index is weight divided by height in metres squared, with the height passed in centimetres:
// 70 and 175 give 70 / (1.75 * 1.75) = 22.86, shown as 23. The number is rounded to a whole one
// and the class follows in brackets with no blank between.
TEST(GeralDiversos, BodyMassIndexText)
{
    // A zero weight or a zero height leaves the number out but still yields "(subpeso)", so a zero
    // height must be caught before the division. A value that falls between two classes gives
    // empty brackets, not the nearest class.
    const struct {
        double peso, altura;
        const char* esperado;
    } casos[] = {
        { 70, 175, "23(normal)" },
        { 0, 175, "(subpeso)" },
        { 70, 0, "(subpeso)" },
        { 50, 175, "16(subpeso)" },
        { 85, 175, "28(sobrepeso)" },
        { 100, 175, "33(obeso Tipo1)" },
        { 115, 175, "38(obeso Tipo2)" },
        { 140, 175, "46(obeso Mórbido)" },
        { 170, 175, "56(super obeso mórbido)" },
        { 200, 175, "65(super super obeso mórbido)" },
        { 24.95, 100, "25()" }, // between two classes
        { 18.5, 100, "19(normal)" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::CalculaIMC_Ficha(c.peso, c.altura), QString::fromUtf8(c.esperado))
            << c.peso << "/" << c.altura;
}

// Key names match whatever their case and with surrounding blanks ignored. The search goes down
// into a nested object before it moves on to the next sibling, but it skips arrays, so a key found
// only inside a list counts as absent.
TEST(GeralDiversos, JsonFieldInDocumentOrder)
{
    // Values come back as text the way they were written: 1.10 keeps its last zero and a 14-digit
    // number gets no exponent. Null, an object, a missing key, a top-level array, broken JSON and
    // empty input all give an empty string, so a caller cannot tell these cases apart.
    const struct {
        const char* json;
        const char* campo;
        const char* esperado;
    } casos[] = {
        { R"({"empresa":{"nome":"ACME LTDA"}})", "nome", "ACME LTDA" },
        { R"({"Nome":"x"})", "nome", "x" },
        { R"({" nome ":"espacos"})", "NOME", "espacos" },
        // Document order decides, not the alphabetical one: "z" comes first.
        { R"({"z":{"id":"dentro"},"a":1,"id":"fora"})", "id", "dentro" },
        { R"({"id":"fora","z":{"id":"dentro"}})", "id", "fora" },
        { R"({"lista":[{"nome":"no array"}],"nome":"fora"})", "nome", "fora" },
        { R"({"lista":[{"nome":"no array"}]})", "nome", "" },
        { R"({"cnpj": 12345678000195, "ativo": true, "x": null})", "cnpj", "12345678000195" },
        { R"({"valor": 1.10})", "valor", "1.10" },
        { R"({"ativo": true})", "ativo", "true" },
        { R"({"x": null})", "x", "" },
        { R"({"t":"a\"b\u00e7\\"})", "t", "a\"bç\\" },
        { R"({"a":{"b":{"c":{"d":"fundo"}}}})", "d", "fundo" },
        { R"({"a":{}})", "a", "" },
        { R"(["nome"])", "nome", "" },
        { R"({"nome":)", "nome", "" },
        { "", "nome", "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::getCamposJsonString(QString::fromUtf8(c.json), QString::fromLatin1(c.campo)),
            QString::fromUtf8(c.esperado))
            << c.json;
}

// The description must match in full, in capitals and with its accents: "admissional" finds
// nothing, and neither does "ESPORÁDICOS" without its suffix. No match gives an empty code and not
// a default one, which matters because "0" is a real code.
TEST(GeralDiversos, ExamTypeCodes)
{
    const struct {
        const char* descricao;
        const char* codigo;
    } casos[] = {
        { "ADMISSIONAL", "0" },
        { "PERIÓDICO", "1" },
        { "MUDANÇA DE RISCOS OCUPACIONAIS", "2" },
        { "DEMISSIONAL", "4" },
        { "ESPORÁDICOS (SEM ASO)", "6" },
        { "ESPORÁDICOS", "" },
        { "ASSESSORIA", "A" },
        { "ANÁLISE PRELIMINAR DE RISCOS", "P" },
        { "admissional", "" },
        { "", "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::RetornaCodigoTipoExameClinico(QString::fromUtf8(c.descricao)), QString::fromLatin1(c.codigo))
            << c.descricao;
}

TEST(GeralDiversos, DecodeFile)
{
    // The directory is deleted with its contents when this object goes out of scope, so the test
    // needs no clean-up of its own.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("saida.bin"));
    // The text stands for the five bytes 41 42 43 00 FF. The zero byte and the one above 7F show
    // that the content is written as binary, without any text conversion.
    ASSERT_TRUE(Geral::DecodeFile(QStringLiteral("QUJDAP8="), arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The explicit length is needed: without it the expected array would end at the zero byte and
    // hold just "ABC".
    EXPECT_EQ(f.readAll(), QByteArray("ABC\x00\xff", 5));
    // Text that is not Base64 is refused before the target is created, so the failure leaves no
    // empty file behind.
    EXPECT_FALSE(Geral::DecodeFile(QStringLiteral("não é base64!"), dir.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x"))));
    // The content is valid here; the call fails because the parent folders do not exist and are
    // not created.
    EXPECT_FALSE(Geral::DecodeFile(QStringLiteral("QUJD"), dir.filePath(QStringLiteral("sem/pasta/x"))));
}

TEST(GeralSistema, VersionIsCompiledInAndComparedByParts)
{
    EXPECT_EQ(Geral::VersaoExe(), QStringLiteral(ZK_VERSION));
    // Exactly four numeric parts are required, in the form 9.9.1.12.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(Geral::VersaoExe()).hasMatch());

    const struct {
        const char *a, *b;
        int sinal;
    } casos[] = {
        { "10.0.0.1", "9.9.1.12", 1 }, // digit concatenation would say 10001 < 99112
        { "9.9.1.12", "9.9.1.2", 1 },
        { "9.9.1.2", "9.9.1.12", -1 },
        { "10.0.0.1", "10.0.0.1", 0 },
        { "10.0", "10.0.0.0", 0 },
        { "10.0.0.1", "10.0.0", 1 },
        { "1.x.0.0", "1.0.0.0", 0 },
        { " 2.0.0.0 ", "10.0.0.0", -1 },
        { "", "0.0.0.1", -1 },
    };
    for (const auto& c : casos) {
        const int r = Geral::ComparaVersao(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        // The result is reduced to -1, 0 or 1, because just the sign of the comparison matters: 7
        // becomes 1 - 0 = 1 and -3 becomes 0 - 1 = -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sinal) << c.a << " vs " << c.b;
    }
}

TEST(GeralSistema, FoldersAndFiles)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    // One level is created per call. As "a" does not exist yet, the request for a/b/c fails, and
    // the next check makes sure no part of the path was left behind.
    EXPECT_FALSE(Geral::CriaSubDir(dir.filePath(QStringLiteral("a/b/c"))));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(uGlobal::CriaSubDir(a));
    EXPECT_TRUE(Geral::CriaSubDir(a)); // already there
    EXPECT_TRUE(QFileInfo(a).isDir());

    QFile f(dir.filePath(QStringLiteral("f.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345");
    // The file has to be closed before its size is asked for by name, since the written bytes may
    // still sit in the buffer.
    f.close();
    EXPECT_EQ(Geral::TamArquivo(f.fileName()), 5);
    // A missing file gives -1, which keeps it apart from an empty one.
    EXPECT_EQ(Geral::TamArquivo(dir.filePath(QStringLiteral("nada"))), -1);

    const QString temp = Geral::ExtractTempDir();
    // The trailing slash lets callers append a file name directly; the documents folder below
    // comes without one.
    EXPECT_TRUE(temp.endsWith(u'/'));
    // The mask picks three permission bits, and all must be off: no reading by group or others,
    // and no writing by others.
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_FALSE(Geral2::Get_MeusDocumentos().endsWith(u'/'));
    EXPECT_TRUE(Geral::FBEstaRodando());
    // The user and system names depend on the machine, so the checks ask just for some text.
    EXPECT_FALSE(Geral::usuarioLogado().isEmpty());
    EXPECT_FALSE(Geral::ObterVersaoWindows().isEmpty());
}

TEST(GeralSistema, ConfigIniWrites)
{
    const QString arquivo = uGlobal::ArquivoConfigIni();
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QCoreApplication::applicationDirPath());
    // A file left by an earlier run could already hold the value, so it goes first; what is read
    // back must then come from this write.
    QFile::remove(arquivo);
    ASSERT_TRUE(uGlobal::P_Grava_ArqIni(
        QStringLiteral("DATABASE"), QStringLiteral("PATHSCRIPT"), QStringLiteral("/opt/zorvik/Scripts/")));
    // A fresh QSettings object reads the file itself. The key is the section and the entry name
    // joined by a slash.
    EXPECT_EQ(QSettings(arquivo, QSettings::IniFormat).value(QStringLiteral("DATABASE/PATHSCRIPT")).toString(),
        u"/opt/zorvik/Scripts/");
    QFile::remove(arquivo);
}

TEST(GeralSistema, KillTaskEndsOnlyThisProcessAndOnlyWhenAsked)
{
    const QString proprio = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // With false as second argument the call ends nothing and returns false, even for this
    // program's own name.
    EXPECT_FALSE(Geral::KillTask(QStringLiteral("Zorvik.exe"), false));
    EXPECT_FALSE(Geral::KillTask(proprio, false));
    EXPECT_FALSE(Geral::KillTask(QStringLiteral("bash"), true)); // never another program
    // The file name is right but the folder is not: TerminarProcesso compares the full path.
    EXPECT_FALSE(Geral2::TerminarProcesso(QStringLiteral("/usr/bin/") + proprio));
    // In this style the child process starts the test binary again and runs this test up to the
    // exit statement, so the lines above are executed there too and must be repeatable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit happens in the child, so the test run itself goes on. The name is accepted with an
    // added ".exe", and the empty pattern puts no condition on the error output.
    EXPECT_EXIT(Geral::KillTask(proprio + QStringLiteral(".exe"), true), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(Geral2::TerminarProcesso(QCoreApplication::applicationFilePath()), ::testing::ExitedWithCode(0), "");
}

} // namespace

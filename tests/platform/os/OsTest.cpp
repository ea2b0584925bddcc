// System services: folders (including the private temporary folder against
// planted entries), INI values, versions, addresses and opening files and
// web addresses through QDesktopServices handlers.
#include "platform/os/Folders.h"
#include "platform/os/IniFile.h"
#include "platform/os/Launcher.h"
#include "platform/os/Process.h"
#include "platform/os/SystemInfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the permission bits of the entry itself, since lstat does not follow a final link. The
// struct starts zeroed, so a missing path gives 0, which no check in these tests accepts.
mode_t modo(const QString& caminho)
{
    struct stat st { };
    ::lstat(QFile::encodeName(caminho).constData(), &st);
    return st.st_mode & 0777;
}

// Points the system temporary folder at a scratch folder for one test.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_raiz.isValid());
        // m_raiz was created when the fixture was constructed, before this change, so it lies in
        // the previous temporary folder and not inside itself.
        m_tmpAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_raiz.path()));
        // The path the code under test is expected to choose, built from the effective user id:
        // user 1000 gets zorvik-1000. It has no trailing slash, while privateTempFolder returns
        // one, hence the u'/' added in the comparisons.
        m_fixo = QDir(m_raiz.path()).filePath(QStringLiteral("zorvik-%1").arg(::geteuid()));
    }
    void TearDown() override { qputenv("TMPDIR", m_tmpAnterior); }

    QTemporaryDir m_raiz;
    QByteArray m_tmpAnterior;
    QString m_fixo;
};

TEST_F(TempFolderTest, CreatedPrivate)
{
    const QString pasta = zk::os::privateTempFolder();
    EXPECT_EQ(pasta, m_fixo + u'/');
    EXPECT_EQ(modo(m_fixo), 0700u);
    // The second call finds the folder made by the first and must accept it as its own instead of
    // making another.
    EXPECT_EQ(zk::os::privateTempFolder(), pasta); // the same folder on every call
}

TEST_F(TempFolderTest, OwnLooseFolderIsTightened)
{
    // mkdir's mode is cut by the umask, so the chmod sets exactly 0755. Others could read this
    // folder but not write into it, so it is kept and tightened; the 0777 folder of the next test
    // is passed over.
    ASSERT_EQ(::mkdir(QFile::encodeName(m_fixo).constData(), 0755), 0);
    ::chmod(QFile::encodeName(m_fixo).constData(), 0755);
    EXPECT_EQ(zk::os::privateTempFolder(), m_fixo + u'/');
    EXPECT_EQ(modo(m_fixo), 0700u);
}

TEST_F(TempFolderTest, PlantedEntriesAreNotUsed)
{
    const QString alvo = QDir(m_raiz.path()).filePath(QStringLiteral("alvo"));
    ASSERT_TRUE(QDir().mkdir(alvo));
    for (int caso = 0; caso < 3; ++caso) {
        // Clears what the previous round left. The file removal goes first because it deletes the
        // link of case 0 itself; removeRecursively through that link would empty `alvo` instead.
        // The folder of case 1 is left for the second call. In the first round there is nothing to
        // remove, so neither result is checked.
        QFile::remove(m_fixo);
        QDir(m_fixo).removeRecursively();
        if (caso == 0) {
            ASSERT_TRUE(QFile::link(alvo, m_fixo)); // a link to a folder someone chose
        } else if (caso == 1) {
            ASSERT_EQ(::mkdir(QFile::encodeName(m_fixo).constData(), 0700), 0);
            ::chmod(QFile::encodeName(m_fixo).constData(), 0777); // others could have written into it
        } else {
            QFile f(m_fixo); // a plain file in the way
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString pasta = zk::os::privateTempFolder();
        // Must stop the test when empty, because chopped(1) below needs at least one character.
        ASSERT_FALSE(pasta.isEmpty()) << caso;
        EXPECT_NE(pasta, m_fixo + u'/') << caso;
        EXPECT_TRUE(pasta.endsWith(u'/'));
        // The trailing slash is cut because lstat would otherwise resolve a final link and report
        // the mode of its target.
        EXPECT_EQ(modo(pasta.chopped(1)), 0700u) << caso;
        EXPECT_FALSE(QFileInfo(pasta).isSymLink());
    }
}

TEST(PrivateFolders, CreatedAndTightenedWithoutFollowingLinks)
{
    QTemporaryDir dir;
    // QTemporaryDir makes its folder private; it is opened to 0755 so that the checks below can
    // tell an untouched parent from a tightened one.
    const QString raiz = dir.path();
    ::chmod(QFile::encodeName(raiz).constData(), 0755);
    // Every level made now is private; the existing parent is left as it is.
    const QString fundo = raiz + QStringLiteral("/Documents/Velmorawork/eSocial");
    ASSERT_TRUE(zk::os::createPrivateFolder(fundo));
    for (const char* p : {"/Documents", "/Documents/Velmorawork", "/Documents/Velmorawork/eSocial"})
        EXPECT_EQ(modo(raiz + QString::fromLatin1(p)), 0700u) << p;
    EXPECT_EQ(modo(raiz), 0755u);
    EXPECT_TRUE(zk::os::isPrivateFolder(fundo));
    EXPECT_FALSE(zk::os::isPrivateFolder(raiz));

    // What an older run left open, a program file, and links to things
    // outside that must keep their modes.
    const QString pasta = raiz + QStringLiteral("/Documents/Velmorawork");
    // Makes an empty file with an exact mode, whatever the umask. ASSERT_TRUE returns from the
    // lambda only, so a failure here is recorded but the test goes on.
    const auto cria = [](const QString& f, mode_t m) {
        QFile arq(f);
        ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
        arq.close();
        ::chmod(QFile::encodeName(f).constData(), m);
    };
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/Emails/antigos")));
    ::chmod(QFile::encodeName(pasta + QStringLiteral("/Emails")).constData(), 0777);
    ::chmod(QFile::encodeName(pasta + QStringLiteral("/Emails/antigos")).constData(), 0755);
    cria(pasta + QStringLiteral("/VelmoraWork.INI"), 0644);
    cria(pasta + QStringLiteral("/Emails/antigos/carta.eml"), 0666);
    cria(pasta + QStringLiteral("/ferramenta.sh"), 0755);
    const QString fora = raiz + QStringLiteral("/fora");
    ASSERT_TRUE(QDir().mkdir(fora));
    ::chmod(QFile::encodeName(fora).constData(), 0755);
    cria(fora + QStringLiteral("/dado.txt"), 0644);
    ASSERT_TRUE(QFile::link(fora, pasta + QStringLiteral("/pasta-link")));
    ASSERT_TRUE(QFile::link(fora + QStringLiteral("/dado.txt"), pasta + QStringLiteral("/arquivo-link")));

    // Walks the whole tree and still reports success with the two links in it: they are passed
    // over and do not count as failures.
    EXPECT_TRUE(zk::os::tightenPrivateFolder(pasta));
    // Group and other bits are cleared while the owner's stay, so 0666 becomes 0600 and the
    // script's 0755 becomes 0700, still executable. The two `/fora` rows are reachable from the
    // tree only through the links and keep their modes.
    const struct {
        const char* caminho;
        unsigned esperado;
    } casos[] = {
        {"/Documents/Velmorawork/Emails", 0700},
        {"/Documents/Velmorawork/Emails/antigos", 0700},
        {"/Documents/Velmorawork/VelmoraWork.INI", 0600},
        {"/Documents/Velmorawork/Emails/antigos/carta.eml", 0600},
        {"/Documents/Velmorawork/ferramenta.sh", 0700},
        {"/fora", 0755},
        {"/fora/dado.txt", 0644},
    };
    for (const auto& c : casos)
        EXPECT_EQ(modo(raiz + QString::fromLatin1(c.caminho)), c.esperado) << c.caminho;
    // Called on a link directly, makePrivate refuses it and leaves the target's mode alone; a
    // missing path is refused too.
    EXPECT_FALSE(zk::os::makePrivate(pasta + QStringLiteral("/arquivo-link")));
    EXPECT_EQ(modo(fora + QStringLiteral("/dado.txt")), 0644u);
    EXPECT_FALSE(zk::os::makePrivate(raiz + QStringLiteral("/nada")));
    EXPECT_FALSE(zk::os::createPrivateFolder(QString()));
}

TEST(IniFile, ANewFileInAPrivateFolderIsPrivate)
{
    QTemporaryDir dir;
    const QString privada = dir.filePath(QStringLiteral("privada"));
    const QString aberta = dir.filePath(QStringLiteral("aberta"));
    ASSERT_TRUE(zk::os::createPrivateFolder(privada));
    ASSERT_TRUE(QDir().mkdir(aberta));
    ::chmod(QFile::encodeName(aberta).constData(), 0755);
    // Writes the same key and value each time, so the calls differ only in the folder and in
    // whether the file already exists.
    const auto grava = [](const QString& f) {
        return zk::os::writeIniValue(f, QStringLiteral("Dial"), QStringLiteral("Porta"), QStringLiteral("2"));
    };
    ASSERT_TRUE(grava(privada + QStringLiteral("/VelmoraWork.INI")));
    EXPECT_EQ(modo(privada + QStringLiteral("/VelmoraWork.INI")), 0600u);
    // Elsewhere (the program folder's CONFIG.INI) a file keeps the mode it
    // has or the system gives it.
    ASSERT_TRUE(grava(aberta + QStringLiteral("/CONFIG.INI")));
    // 044 is read permission for group and others. The exact mode depends on the umask, so one of
    // the two bits is enough: with umask 022 the file is 0644 and the result is 044.
    EXPECT_NE(modo(aberta + QStringLiteral("/CONFIG.INI")) & 044, 0u);
    ::chmod(QFile::encodeName(privada + QStringLiteral("/VelmoraWork.INI")).constData(), 0640);
    ASSERT_TRUE(grava(privada + QStringLiteral("/VelmoraWork.INI")));
    // 0640 is neither the 0600 of a new private file nor the usual 0644, so it can only survive if
    // the rewrite keeps the mode the file had.
    EXPECT_EQ(modo(privada + QStringLiteral("/VelmoraWork.INI")), 0640u);
}

TEST(Folders, UserFolderAndOneLevelCreation)
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(zk::os::userFolder(), QDir::cleanPath(docs) + QStringLiteral("/Velmorawork"));
    EXPECT_FALSE(zk::os::documentsFolder().endsWith(u'/'));

    QTemporaryDir dir;
    // The rows run in order and build on each other: the second `x` finds the folder already there
    // and still succeeds, and `x/y` needs `x`. `p/q/r` lacks two parents and fails, as only one
    // level is created.
    const struct {
        const char* relativo;
        bool criado;
    } casos[] = { { "x", true }, { "x", true }, { "x/y", true }, { "p/q/r", false }, { "", false } };
    for (const auto& c : casos) {
        // The empty row must give an empty path; dir.filePath would turn it into the temporary
        // folder itself, which exists.
        const QString caminho = *c.relativo ? dir.filePath(QString::fromLatin1(c.relativo)) : QString();
        EXPECT_EQ(zk::os::createFolder(caminho), c.criado) << c.relativo;
    }
    // The refused `p/q/r` must not leave its first level behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("p"))));

    QFile f(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1000, 'x'));
    // Closing flushes the buffered bytes, so the size read from disk below is the full 1000.
    f.close();
    EXPECT_FALSE(zk::os::createFolder(f.fileName())); // a file is not a folder
    EXPECT_EQ(zk::os::fileSize(f.fileName()), 1000);
    // -1 tells a missing file from an empty one, whose size is 0.
    EXPECT_EQ(zk::os::fileSize(dir.filePath(QStringLiteral("nada"))), -1);
}

TEST(IniFile, WritesAndReadsWithFallbacks)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("VelmoraWork.INI"));
    ASSERT_TRUE(zk::os::writeIniValue(ini, QStringLiteral("Dial"), QStringLiteral("Porta"), QStringLiteral("COM3")));
    ASSERT_TRUE(
        zk::os::writeIniValue(ini, QStringLiteral("Calendario"), QStringLiteral("Altura"), QStringLiteral("240")));
    ASSERT_TRUE(
        zk::os::writeIniValue(ini, QStringLiteral("Calendario"), QStringLiteral("Largura"), QStringLiteral("x1")));
    EXPECT_EQ(zk::os::readIniValue(ini, QStringLiteral("Dial"), QStringLiteral("Porta")), u"COM3");
    EXPECT_EQ(zk::os::readIniInt(ini, QStringLiteral("Calendario"), QStringLiteral("Altura"), 180), 240);
    // The stored `x1` is not a number, so the caller's default comes back, just as for the missing
    // key below. The 240 read above differs from its default of 180, which shows that the stored
    // value was used.
    EXPECT_EQ(zk::os::readIniInt(ini, QStringLiteral("Calendario"), QStringLiteral("Largura"), 180), 180);
    EXPECT_EQ(zk::os::readIniInt(ini, QStringLiteral("Calendario"), QStringLiteral("Nada"), 7), 7);
    EXPECT_EQ(zk::os::readIniValue(ini, QStringLiteral("Dial"), QStringLiteral("Nada"), QStringLiteral("p")), u"p");
    // A file where the folder should be: the write cannot succeed.
    QFile bloqueio(dir.filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_FALSE(zk::os::writeIniValue(
        dir.filePath(QStringLiteral("bloqueio/a.ini")), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
}

TEST(SystemInfo, VersionsUserAndAddress)
{
    // The application version is global to the process and is not put back, so it stays set for
    // tests that run later.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.9.1.12"));
    EXPECT_EQ(zk::os::programVersion(), u"9.9.1.12");
    // Parts are compared as numbers from the left: 9 is less than 10 here, though as text "9"
    // sorts after "1". In the next check 10 beats 9 at the second part, and in the last one
    // missing parts count as zero.
    EXPECT_LT(zk::os::compareVersions(QStringLiteral("9.9.1.12"), QStringLiteral("10.0.0.1")), 0);
    EXPECT_GT(zk::os::compareVersions(QStringLiteral("9.10"), QStringLiteral("9.9.9.9")), 0);
    EXPECT_EQ(zk::os::compareVersions(QStringLiteral("9.9"), QStringLiteral("9.9.0.0")), 0);

    EXPECT_FALSE(zk::os::userName().isEmpty());
    // Two separators mean three parts; their text depends on the machine and is not checked.
    EXPECT_EQ(zk::os::osVersion().count(QStringLiteral(" - ")), 2);
    const QString ip = zk::os::localAddress();
    // An empty address is accepted, so the test also passes on a machine without a network.
    if (!ip.isEmpty()) {
        const QHostAddress a(ip);
        EXPECT_EQ(a.protocol(), QAbstractSocket::IPv4Protocol) << ip.toStdString();
        EXPECT_FALSE(a.isLoopback());
    }
}

TEST(Process, OwnProgramNames)
{
    const QString caminho = QCoreApplication::applicationFilePath();
    const QString nome = QFileInfo(caminho).fileName();
    // A bare name matches whatever its case and with .EXE added, but a name with a folder must be
    // this program's own path: the same file name under another folder is refused.
    const struct {
        QString nome;
        bool proprio;
    } casos[] = {
        { nome, true },
        { nome.toUpper() + QStringLiteral(".EXE"), true },
        { caminho, true },
        { QStringLiteral("/outra/pasta/") + nome, false },
        { QStringLiteral("bash"), false },
        { QString(), false },
    };
    for (const auto& c : casos)
        EXPECT_EQ(zk::os::isOwnProgram(c.nome), c.proprio) << c.nome.toStdString();
}

// Stands in for the browser, mail program and file viewer by recording each URL it is handed.
// QDesktopServices calls the slot by its name, which needs Q_OBJECT, and a class declared in a
// .cpp needs the .moc include at the end of the file.
class Receptor : public QObject {
    Q_OBJECT
public:
    QList<QUrl> recebidas;
public slots:
    void abre(const QUrl& url) { recebidas.append(url); }
};

TEST(Launcher, OnlyWebAndMailAddressesAreOpenedWhole)
{
    Receptor receptor;
    // The schemes that must be refused get a handler too, so a wrongly accepted address would be
    // recorded and counted below instead of starting a real program.
    for (const char* esquema : { "http", "https", "mailto", "file", "javascript", "ftp" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), &receptor, "abre");

    // 161 characters, so that any cut at a shorter length shows when the received URL is compared
    // with it.
    const QString longa
        = QStringLiteral("https://www.gov.br/esocial/pt-br/documentacao-tecnica?pagina=") + QString(100, u'a');
    ASSERT_GT(longa.size(), 150);
    // The scheme is matched without regard to case. An accepted scheme with nothing after it is
    // refused, and so is an address with no scheme, which is not completed with one.
    const struct {
        QString endereco;
        bool aberto;
    } casos[] = {
        { longa, true },
        { QStringLiteral("http://consultacbo.example/cbo?codigo=2251"), true },
        { QStringLiteral("mailto:suporte@example.com"), true },
        { QStringLiteral("HTTPS://EXAMPLE.COM"), true },
        { QStringLiteral("file:///etc/passwd"), false },
        { QStringLiteral("javascript:alert(1)"), false },
        { QStringLiteral("ftp://example.com/x"), false },
        { QStringLiteral("https://"), false },
        { QStringLiteral("mailto:"), false },
        { QStringLiteral("www.example.com"), false },
        { QString(), false },
    };
    for (const auto& c : casos)
        EXPECT_EQ(zk::os::openWebAddress(c.endereco), c.aberto) << c.endereco.toStdString();
    // One URL for each accepted row and none for the refused ones. This has to be counted before
    // openFile below, which adds another.
    ASSERT_EQ(receptor.recebidas.size(), 4);
    EXPECT_EQ(receptor.recebidas.first().toString(), longa); // no cut

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatório.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // openFile hands over a file URL, the very scheme openWebAddress refuses, so local files go
    // through this call only. The accented name must survive the conversion.
    EXPECT_TRUE(zk::os::openFile(pdf));
    EXPECT_EQ(receptor.recebidas.last(), QUrl::fromLocalFile(pdf));
    EXPECT_FALSE(zk::os::openFile(dir.filePath(QStringLiteral("nada.pdf"))));

    // Handlers are global to the process and point at the local `receptor`, so they have to be
    // removed before it is destroyed.
    for (const char* esquema : { "http", "https", "mailto", "file", "javascript", "ftp" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
}

} // namespace

#include "OsTest.moc"
